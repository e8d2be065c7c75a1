// The themes tutorial over the round starts: the counter, the free-reward step and the spotlight on the
// table's theme button, whose copy runs the real button before the pass panel comes.
#include <gmock/gmock.h>

#include "RewardsFixture.h"
#include "screens/rewards/UiItemRewardPanel.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiPassPanel.h"
#include "screens/themes/UiThemeButton.h"
#include "screens/sheet/UiUtilsSwitcher.h"
#include "screens/tutorial/UiTutorialButton.h"
#include "screens/tutorial/UiTutorialThemes.h"

namespace {

class ThemesTutorialTest : public RewardsFixture {
protected:
    ThemesTutorialTest() {
        themesTutorial = true;
        OpenWith({});
        Settle();
    }
    Hearts::UiTutorialThemes& Tutorial() { return *parts.Rewards.ThemesTutorial; }
    Hearts::UiTutorialButton& Spotlight() { return *parts.Rewards.ThemesSpotlight; }
    Hearts::Settings& Flags() { return *Hearts::Settings::Instance(); }
    Engine::Ui::Button& ThemeButton() { return *parts.ThemeButton->Btn.Get(); }
    bool PassPanelUp() { return parts.Pass->Content->ActiveSelf(); }
    // A round start in the pass step as the game view makes it, with the pass panel down before.
    bool RoundStart() {
        parts.Pass->Hide();
        Settle();
        const bool taken = Tutorial().TryShowTutorial();
        Settle();
        return taken;
    }
};

TEST_F(ThemesTutorialTest, AFreshInstallTakesTheFourthRoundStartForTheRewardAndTheFifthForTheSpotlight) {
    ASSERT_TRUE(Game().PassStep());
    // The scene's own first deal counted one round start.
    EXPECT_EQ(Flags().FinishedRoundsForThemesTutorial(), 1);
    ThemeButton().Owner().SetActive(true);
    int themesOpened = 0;
    ThemeButton().OnClick().AddListener([&] {
        ++themesOpened;
        EXPECT_FALSE(PassPanelUp()) << "the real button runs before the spotlight closes";
    });
    EXPECT_FALSE(RoundStart()) << "round start 2";
    EXPECT_FALSE(RoundStart()) << "round start 3";
    EXPECT_FALSE(Flags().HasGivenFreeRewardForThemesTutorial());

    EXPECT_TRUE(RoundStart()) << "round start 4: the free-reward step";
    EXPECT_TRUE(Flags().HasGivenFreeRewardForThemesTutorial());
    EXPECT_TRUE(PassPanelUp()) << "it shows the pass panel itself";
    EXPECT_FALSE(Spotlight().IsVisible());
    EXPECT_FALSE(parts.Rewards.RewardPanel->Content->ActiveSelf()) << "it opens no panel";
    EXPECT_EQ(Held("item_cardback_red") + Held("item_undo"), 0) << "and grants nothing";

    EXPECT_TRUE(RoundStart()) << "round start 5: the spotlight";
    EXPECT_TRUE(Flags().HasShownThemesTutorial());
    ASSERT_TRUE(Spotlight().IsVisible());
    EXPECT_FALSE(PassPanelUp()) << "the pass panel waits for the spotlight";
    Press(*Spotlight().CurrentCopy()->GetComponent<Engine::Ui::Button>());
    Settle();
    Wait(0.5);
    EXPECT_EQ(themesOpened, 1);
    EXPECT_FALSE(Spotlight().IsVisible());
    // The real button opened the themes screen, which holds the table until it closes.
    parts.Sheet.Switcher->HideAll();
    Settle();
    Wait(1);
    EXPECT_TRUE(PassPanelUp());

    EXPECT_FALSE(RoundStart()) << "each step once";
    EXPECT_EQ(Flags().FinishedRoundsForThemesTutorial(), 6) << "every round start counts";
}

TEST_F(ThemesTutorialTest, WithoutAnActiveThemeButtonTheSpotlightClosesAtOnceAndIsNotRetried) {
    Flags().SetFinishedRoundsForThemesTutorial(4);
    Flags().SetHasGivenFreeRewardForThemesTutorial(true);
    parts.ThemeButton->Owner().SetActive(false);
    ASSERT_FALSE(ThemeButton().Owner().ActiveInHierarchy());
    EXPECT_TRUE(RoundStart());
    EXPECT_FALSE(Spotlight().IsVisible());
    EXPECT_TRUE(PassPanelUp()) << "the close action ran at once";
    EXPECT_TRUE(Flags().HasShownThemesTutorial());
    parts.ThemeButton->Owner().SetActive(true);
    EXPECT_FALSE(RoundStart());
}

TEST_F(ThemesTutorialTest, SwitchedOffTheCounterStandsStill) {
    Hearts::GameData::Instance()->Config.EnableThemesTutorial = false;
    Flags().SetFinishedRoundsForThemesTutorial(3);
    EXPECT_FALSE(RoundStart());
    EXPECT_EQ(Flags().FinishedRoundsForThemesTutorial(), 3);
    EXPECT_FALSE(Flags().HasGivenFreeRewardForThemesTutorial());
}

}  // namespace
