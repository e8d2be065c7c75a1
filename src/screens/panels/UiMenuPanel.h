#pragma once
// The in-game menu bar: new game, settings, scores, a themes button and the sound switch.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Button.h"
#include "screens/panels/UiNewGamePanel.h"
#include "screens/panels/UiScorePanel.h"
#include "screens/sheet/UiUtilityPanel.h"

namespace Hearts {

class UiScorePanel;
class UiUtilitySettings;

class UiMenuPanel : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiMenuPanel")
public:
    Engine::Handle<Engine::Ui::Button> NewGameButton;
    // Opens the utility sheet with SettingsPanel, its first screen.
    Engine::Handle<Engine::Ui::Button> SettingsButton;
    Engine::Handle<Engine::Ui::Button> ScoresButton;
    Engine::Handle<Engine::Ui::Button> SoundButtonOn;
    Engine::Handle<Engine::Ui::Button> SoundButtonOff;
    // The table's own theme button opens themes; this one stays out of the layout.
    Engine::Handle<Engine::Ui::Button> themesButton;
    Engine::Handle<UiScorePanel> ScorePanel;
    Engine::Handle<UiNewGamePanel> NewGamePanel;
    Engine::Handle<UiUtilitySettings> SettingsPanel;

    void ToggleSound();

protected:
    void Awake() override;
    void Update() override;

private:
    void RefreshSoundButtons();
};

}  // namespace Hearts
