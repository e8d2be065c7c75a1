#pragma once
// The pass step's overlay: names the seat the three chosen cards go to and, once exactly three are
// chosen, a pulsing pass button with an arrow toward it. Its fades are table tasks, so they take their
// place among the deal and card animations.
#include <map>
#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Text.h"
#include "game/View/IPassPanel.h"
#include "rules/PlayerSeatType.h"

namespace Hearts {

class UiPassPanel : public Engine::Component, public IPassPanel {
    ENGINE_TYPE_NAME("Hearts.UiPassPanel")
public:
    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::CanvasGroup> ContentCanvasGroup;
    float AppearTime = 0.25f;
    Engine::Handle<Engine::Ui::Text> Text;
    Tarrow::LocalizationString TextPassTargetNorth{"pass_target_north"};
    Tarrow::LocalizationString TextPassTargetWest{"pass_target_west"};
    Tarrow::LocalizationString TextPassTargetEast{"pass_target_east"};
    Engine::Handle<Engine::Ui::Button> PassButton;
    Engine::Handle<Engine::GameObject> PassButtonArrowUp, PassButtonArrowLeft, PassButtonArrowRight;
    float PassButtonAnimScaleDelta = 0.1f;
    float PassButtonAnimSpeed = 1;

    void Show() override;
    void Hide() override;
    bool IsVisible() const { return isVisible; }

protected:
    void Awake() override;
    void Update() override;

private:
    void ShowNow();
    void HideNow();
    void OnPass();

    std::map<HeartsLogic::PlayerSeatType, std::string> textForSeat;
    std::map<HeartsLogic::PlayerSeatType, Engine::Handle<Engine::GameObject>> arrowForSeat;
    bool isVisible = false;
};

}  // namespace Hearts
