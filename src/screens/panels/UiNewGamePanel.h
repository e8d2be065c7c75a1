#pragma once
// Asks on a bottom sliding popup whether to drop the running game; Yes goes through the new-game
// interstitial moment and starts a fresh game.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "screens/panels/UiBottomSlidingPopup.h"

namespace Hearts {

class UiNewGamePanel : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiNewGamePanel")
public:
    Engine::Handle<UiBottomSlidingPopup> SlidingPopup;
    Engine::Handle<Engine::Ui::Button> ButtonYes;
    Engine::Handle<Engine::Ui::Button> ButtonNo;

    void Show();
    void Hide();

protected:
    void Awake() override;

private:
    void OnYes();
    void Confirm();
};

}  // namespace Hearts
