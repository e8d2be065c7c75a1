#pragma once
// The rename popup of one seat, opened from the names screen and from the plates on the table. Ok stores
// the name exactly as typed (it is disabled while the field is empty); Cancel and Back keep the old one.
// While open it holds one pause of the table and the top of the back-key stack.
#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "rules/PlayerSeatType.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"

namespace Hearts {

class UiPopupChangePlayerName : public Engine::Component, public UiToolkit::IEscButtonHandler {
    ENGINE_TYPE_NAME("Hearts.UiPopupChangePlayerName")
public:
    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::CanvasGroup> ContentCanvasGroup;
    Engine::Handle<Engine::Ui::RectTransform> Background;
    Engine::Handle<Engine::Ui::Text> Title;
    Engine::Handle<Engine::Ui::Button> Ok;
    Engine::Handle<Engine::Ui::Button> Cancel;
    Engine::Handle<Engine::Ui::InputField> Name;
    Tarrow::LocalizationString TitleNorth, TitleSouth, TitleWest, TitleEast;
    float AppearStartScale = 1.1f;
    float AppearTime = 0.5f;

    void Show(HeartsLogic::PlayerSeatType seat);
    void Hide();
    // A value outside the four seats throws.
    std::string GetTitleText(HeartsLogic::PlayerSeatType seat) const;
    void OnOk();
    void OnCancel();
    void OnEscButtonPressed() override;
    bool IsOpen() const { return open; }
    HeartsLogic::PlayerSeatType CurrentSeat() const { return currentSeat; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    HeartsLogic::PlayerSeatType currentSeat = HeartsLogic::PlayerSeatType::South;
    bool open = false;
};

}  // namespace Hearts
