/*
 * Wires the menu bar's buttons to the panels they open and keeps the sound switch in step with the
 * settings. The switch is two buttons sharing one handler, of which one is visible at a time.
 */
#include "screens/panels/UiMenuPanel.h"

#include "engine/GameObject.h"
#include "engine/Ui/Button.h"
#include "game/record/Settings.h"
#include "screens/panels/UiNewGamePanel.h"
#include "screens/panels/UiScorePanel.h"
#include "screens/sheet/UiUtilitySettings.h"

namespace Hearts {

void UiMenuPanel::Awake() {
    if (auto* button = NewGameButton.Get())
        button->OnClick().AddListener([this] {
            if (auto* panel = NewGamePanel.Get()) panel->Show();
        });
    if (auto* button = SettingsButton.Get())
        button->OnClick().AddListener([this] {
            if (auto* panel = SettingsPanel.Get()) panel->Show(true);
        });
    if (auto* button = ScoresButton.Get())
        button->OnClick().AddListener([this] {
            if (auto* panel = ScorePanel.Get()) panel->Show();
        });
    if (auto* button = themesButton.Get()) button->OnClick().AddListener([] {});
    for (auto* button : {SoundButtonOn.Get(), SoundButtonOff.Get()})
        if (button) button->OnClick().AddListener([this] { ToggleSound(); });
}

// Polls every frame, so a sound change made elsewhere, such as on the settings screen, shows here
// without an event.
void UiMenuPanel::Update() {
    RefreshSoundButtons();
}

void UiMenuPanel::ToggleSound() {
    auto* settings = Settings::Instance();
    if (!settings) return;
    // Flips the stored value whichever button was clicked, then saves at once and refreshes
    // without waiting for the next Update.
    settings->SetIsSound(!settings->IsSound());
    Settings::SaveNow();
    RefreshSoundButtons();
}

void UiMenuPanel::RefreshSoundButtons() {
    auto* on = SoundButtonOn.Get();
    auto* off = SoundButtonOff.Get();
    auto* settings = Settings::Instance();
    // Both buttons are needed, since the pair is switched together; if one is missing, neither
    // changes.
    if (!on || !off || !settings) return;
    on->Owner().SetActive(settings->IsSound());
    off->Owner().SetActive(!settings->IsSound());
}

}  // namespace Hearts
