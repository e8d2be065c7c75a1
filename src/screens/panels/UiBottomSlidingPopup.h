#pragma once
// The confirmation sheet of the game scene: Yes, No and a slot for a medium-rectangle ad, sliding up
// from the bottom edge. While it is up the table stands still, the back key belongs to it and the
// footer banner stays hidden. Its owner wires Yes and No and pairs Show with Hide.
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"
#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/LayoutElement.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts {

class UiBottomSlidingPopup : public Engine::Component, public UiToolkit::IEscButtonHandler {
    ENGINE_TYPE_NAME("Hearts.UiBottomSlidingPopup")
public:
    static constexpr const char* BanReason = "Bottom Sliding Popup";

    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::CanvasGroup> ContentCanvasGroup;
    Engine::Handle<Engine::Ui::RectTransform> Panel;
    Engine::Handle<Engine::Ui::Button> ButtonYes;
    Engine::Handle<Engine::Ui::Button> ButtonNo;
    float AppearTime = 0.3f;
    float ButtonActivationDelay = 1.0f;
    bool IgnoreBackButton = false;
    Engine::Handle<Engine::Ui::RectTransform> BannerPlaceholder;
    Engine::Handle<Engine::Ui::LayoutElement> BannerPlaceholderLE;
    Engine::Handle<Engine::Ui::RectTransform> RecalculateLayout;

    // A second Show while up, or a Hide while down, does nothing: the pause and the back key stay paired.
    void Show();
    void Hide();
    bool IsUp() const { return up; }
    void OnEscButtonPressed() override;

    const Tarrow::Modules::Advertisement::Common::AdVisibilityBan& FooterBan() const { return _footerBan; }

protected:
    void OnDestroy() override;

private:
    void PlaceMrec();
    void SetButtonsInteractable(bool interactable);

    Tarrow::Modules::Advertisement::Common::AdVisibilityBan _footerBan{BanReason};
    bool up = false;
};

}  // namespace Hearts
