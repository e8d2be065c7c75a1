/*
 * Decides at each call whether a themes tutorial step is due, and reports true when it took one.
 * Either step ends by opening the pass panel if the game is in its pass step.
 */
#include "screens/tutorial/UiTutorialThemes.h"

#include "game/session/GameController.h"
#include "game/record/GameData.h"
#include "game/record/Settings.h"
#include "screens/panels/UiPassPanel.h"
#include "screens/tutorial/UiTutorialButton.h"

namespace Hearts {

bool UiTutorialThemes::TryShowTutorial() {
    auto* data = GameData::Instance();
    auto* settings = Settings::Instance();
    if (!data || !settings || !data->Config.EnableThemesTutorial) return false;
    // The count excludes this call: with the defaults the fourth call sees 3 and takes the reward
    // step, and the fifth sees 4 and shows the spotlight.
    const int counted = settings->FinishedRoundsForThemesTutorial();
    settings->SetFinishedRoundsForThemesTutorial(counted + 1);
    if (counted >= RewardFreeItemRoundNum && !settings->HasGivenFreeRewardForThemesTutorial()) {
        GiveFreeReward();
        return true;
    }
    if (counted < ShowThemeTutorialRoundNum || settings->HasShownThemesTutorial()) return false;
    // Saved before the spotlight opens, so quitting while it is up does not bring it back.
    settings->SetHasShownThemesTutorial(true);
    Settings::SaveNow();
    auto* spotlight = ThemeButton.Get();
    if (!spotlight) {
        ShowPassPanelInPassStep();
        return true;
    }
    spotlight->Show([self = Engine::Handle<UiTutorialThemes>(this)] {
        if (auto* tutorial = self.Get()) tutorial->ShowPassPanelInPassStep();
    });
    return true;
}

void UiTutorialThemes::GiveFreeReward() {
    if (auto* settings = Settings::Instance()) settings->SetHasGivenFreeRewardForThemesTutorial(true);
    Settings::SaveNow();
    ShowPassPanelInPassStep();
}

void UiTutorialThemes::ShowPassPanelInPassStep() {
    const auto* controller = GameController::Instance();
    // Checked when the spotlight closes, as the pass step may have ended meanwhile.
    if (!controller || !controller->Logic() || !controller->Logic()->PassStep()) return;
    if (auto* panel = PassPanel.Get()) panel->Show();
}

}  // namespace Hearts
