#pragma once
// The table's VIP button: it opens the daily-bonus popup and wears an exclamation sign while the bonus can
// be taken. It stays off until the VIP service is there and ready.
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "screens/vip/UiVipDailyBonusPopup.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class UiVipButton : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiVipButton")
public:
    Engine::Handle<Engine::Ui::Button> Btn;
    Engine::Handle<Engine::GameObject> ExclamationSign;
    Engine::Handle<UiVipDailyBonusPopup> Popup;

    void OnClick();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    Engine::Routine WaitForService();
};

}  // namespace Hearts
