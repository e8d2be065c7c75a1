// The tutorial spotlights in the app the person runs: the copy stands exactly on the button it points at
// on every device, a press where the button is answers it, Escape under a spotlight opens nothing, a
// shown spotlight survives a killed process, and the undo spotlight waits for the daily-bonus popup and
// the new-game question.
#include <gmock/gmock.h>

#include <cmath>

#include "AppDriver.h"
#include "engine/Input/InputSystem.h"
#include "game/record/Settings.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiNewGamePanel.h"
#include "screens/panels/UiQuitPanel.h"
#include "screens/panels/UiBottomSlidingPopup.h"
#include "screens/rewards/UiUndoButton.h"
#include "screens/themes/UiThemeButton.h"
#include "screens/themes/UiUtilityThemes.h"
#include "screens/tutorial/UiTutorialThemes.h"
#include "screens/vip/UiVipDailyBonusPopup.h"

namespace {

using namespace Hearts;

class AppTutorialTest : public ::testing::TestWithParam<const char*> {
protected:
    static void PressEscape(HeartsApp::App& app) {
        // As the back end reports it: inside the next frame, before the per-frame updates.
        app.World().PostAfter(std::chrono::nanoseconds{0},
                              [&] { Engine::InputSystem::Find(app.World())->BackKeyPressed(); });
        app.Step(0.05);
        app.Step(0.5);
    }

    static bool QuitQuestionUp(HeartsApp::App& app) {
        for (const auto* popup : app.World().FindObjectsOfType<UiBottomSlidingPopup>(true))
            if (popup->IsUp()) return true;
        return false;
    }

    static void ExpectSameScreenRect(const Engine::GameObject& copy, const Engine::GameObject& real) {
        const auto a = copy.GetComponent<Engine::Ui::RectTransform>()->WorldCorners();
        const auto b = real.GetComponent<Engine::Ui::RectTransform>()->WorldCorners();
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(a[i].x, b[i].x, 1.0f) << "corner " << i;
            EXPECT_NEAR(a[i].y, b[i].y, 1.0f) << "corner " << i;
        }
    }
};

TEST_P(AppTutorialTest, TheThemesSpotlightStandsOnTheButtonAnswersAPressThereAndHoldsEscape) {
    TempFolder data;
    {
        HeartsApp::App app(AppDriver::SetupFor(data, GetParam()));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        auto* tutorial = app.World().FindObjectOfType<UiTutorialThemes>();
        auto* themeButton = app.World().FindObjectOfType<UiThemeButton>();
        auto* themes = app.World().FindObjectOfType<UiUtilityThemes>(true);
        ASSERT_TRUE(tutorial && themeButton && themes);
        // The next round start is the one the spotlight takes.
        auto* settings = Settings::Instance();
        settings->SetFinishedRoundsForThemesTutorial(tutorial->ShowThemeTutorialRoundNum);
        settings->SetHasGivenFreeRewardForThemesTutorial(true);
        GameController::Instance()->StartGame();
        UiTutorialButton* spotlight = tutorial->ThemeButton.Get();
        ASSERT_NE(spotlight, nullptr);
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return spotlight->IsVisible() && spotlight->CurrentCopy(); }));
        app.Step(1);
        ExpectSameScreenRect(*spotlight->CurrentCopy(), themeButton->Owner());

        PressEscape(app);
        EXPECT_FALSE(QuitQuestionUp(app)) << "the quit question would open under the curtain";
        EXPECT_TRUE(spotlight->IsVisible());

        // Where the real button is, as a person taps it.
        AppDriver::Press(app, *themeButton->Btn.Get());
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return themes->IsShown && !spotlight->IsVisible(); }, 40));
        AppDriver::PastStartUpChecks(app);
        // Gone without a quit, as a killed process: only what reached the disk remains.
    }
    HeartsApp::App again(AppDriver::SetupFor(data, GetParam()));
    ASSERT_TRUE(AppDriver::OpenTable(again));
    EXPECT_TRUE(Settings::Instance()->HasShownThemesTutorial());
    AppDriver::PastStartUpChecks(again);
    again.Quit();
}

TEST_P(AppTutorialTest, TheUndoSpotlightWaitsForTheDailyBonusPopupStandsOnTheButtonAndHoldsEscape) {
    TempFolder data;
    {
        HeartsApp::App app(AppDriver::SetupFor(data, GetParam()));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        auto* undo = app.World().FindObjectOfType<UiUndoButton>();
        auto* popup = app.World().FindObjectOfType<UiVipDailyBonusPopup>(true);
        ASSERT_TRUE(undo && popup);
        UiTutorialButton* spotlight = undo->undoTutorialButton.Get();
        ASSERT_NE(spotlight, nullptr);
        // Past the pass, which the popup's curtain would keep from its button.
        ASSERT_TRUE(AppDriver::PlayUntil(app, [] { return !AppDriver::Game().PassStep(); }));
        auto offered = [&] { return GameController::Instance()->IsUndoAvailable(); };
        ASSERT_FALSE(offered());
        popup->Show();
        // South plays on until undo is offered; the spotlight keeps off the popup meanwhile.
        for (int i = 0; i < 4000 && !offered(); ++i) {
            AppDriver::SouthMoves(app);
            app.Step(0.05);
        }
        ASSERT_TRUE(offered());
        app.Step(0.5);
        EXPECT_FALSE(spotlight->IsVisible()) << "over the open popup";
        EXPECT_FALSE(Settings::Instance()->HasShownUndoTutorial());
        popup->Hide();
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return spotlight->IsVisible() && spotlight->CurrentCopy(); }, 40));
        app.Step(1);
        ExpectSameScreenRect(*spotlight->CurrentCopy(), undo->button->Owner());
        PressEscape(app);
        EXPECT_FALSE(QuitQuestionUp(app));
        EXPECT_TRUE(spotlight->IsVisible());
        AppDriver::PastStartUpChecks(app);
    }
    HeartsApp::App again(AppDriver::SetupFor(data, GetParam()));
    ASSERT_TRUE(AppDriver::OpenTable(again));
    EXPECT_TRUE(Settings::Instance()->HasShownUndoTutorial()) << "written when shown";
    AppDriver::PastStartUpChecks(again);
    again.Quit();
}

// Undo comes on in the frame the last bot card lands, just as the player opens the new-game question: the
// spotlight waits under the question (whose buttons it would cover) and shows once it is answered No.
TEST_P(AppTutorialTest, TheUndoSpotlightWaitsForTheNewGameQuestion) {
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data, GetParam()));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto* undo = app.World().FindObjectOfType<UiUndoButton>();
    auto* menu = app.World().FindObjectOfType<UiMenuPanel>();
    auto* question = app.World().FindObjectOfType<UiNewGamePanel>(true);
    ASSERT_TRUE(undo && menu && question);
    UiTutorialButton* spotlight = undo->undoTutorialButton.Get();
    ASSERT_NE(spotlight, nullptr);
    ASSERT_TRUE(AppDriver::PlayUntil(app, [] { return !AppDriver::Game().PassStep(); }));
    auto offered = [&] { return GameController::Instance()->IsUndoAvailable(); };
    for (int i = 0; i < 4000 && !offered(); ++i) {
        AppDriver::SouthMoves(app);
        app.Step(0.05);
    }
    // The table's tasks end after the frame's updates: the undo button has not seen the offer yet.
    ASSERT_TRUE(offered());
    ASSERT_FALSE(spotlight->IsVisible());
    menu->NewGameButton->OnClick().Invoke();  // in the menu's drawer
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return question->SlidingPopup->IsUp(); }, 40));
    app.Step(1.0);  // slid in
    EXPECT_FALSE(spotlight->IsVisible()) << "over the open question";
    EXPECT_FALSE(Settings::Instance()->HasShownUndoTutorial());
    AppDriver::Press(app, *question->ButtonNo.Get());
    EXPECT_TRUE(AppDriver::RunUntil(app, [&] { return spotlight->IsVisible(); }, 40));
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

INSTANTIATE_TEST_SUITE_P(Devices, AppTutorialTest, ::testing::Values("phone", "tablet"));

}  // namespace
