#pragma once
// The daily-bonus box over the table. It opens by itself once per scene when the bonus can be taken;
// afterwards the VIP button opens it. It neither pauses the table nor holds the back key. The game scene
// often starts before the VIP service is ready or the online time has answered: the first look at the
// bonus waits for both, so a free bonus is not missed for the whole scene.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class UiVipDailyBonusPopup : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiVipDailyBonusPopup")
public:
    static constexpr float HiddenScale = 0.01f;

    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::CanvasGroup> Curtains;
    Engine::Handle<Engine::Ui::RectTransform> Panel;
    Engine::Handle<Engine::Ui::Button> Close;
    float AppearTime = 0.25f;
    float DisappearTime = 0.2f;

    void Show();
    void Hide();
    void OnClose() { Hide(); }
    bool IsOpen() const;
    // A tutorial spotlight waits while the popup is up, and the popup's first opening waits for the
    // spotlight: the one's curtain and texts would lie over the other's buttons.
    static bool IsAnyOpen(Engine::World& world);

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Routine OpenWhenKnown();

    bool shownOnce_ = false;
};

}  // namespace Hearts
