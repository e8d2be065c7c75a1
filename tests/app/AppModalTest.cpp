// A panel that asks the player something covers the whole table: what lies under its curtain, the pass
// arrow and the VIP button included, is drawn under it and takes no press.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "AppDriver.h"
#include "screens/panels/UiBottomSlidingPopup.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/panels/UiQuitPanel.h"
#include "screens/panels/UiScorePanel.h"
#include "screens/vip/UiVipButton.h"
#include "screens/vip/UiVipDailyBonusPopup.h"

namespace {

// Holds one app over its own temporary data folder; gtest builds the fixture afresh for each test,
// so panels left open or cards chosen in one test can't reach another.
class AppModalTest : public ::testing::Test {
protected:
    template <class T>
    T& Find() {
        return AppDriver::Find<T>(app);
    }
    // The topmost UI under the button's middle belongs to `cover`.
    bool Covered(const Engine::Ui::Button& button, const Engine::GameObject& cover) {
        const auto* rect = button.Owner().GetComponent<Engine::Ui::RectTransform>();
        // The raycast gives the topmost UI object at the button's middle; the loop then climbs its
        // parents. It stops at the cover or runs past the root to null, so both a miss and a hit
        // outside the cover's subtree return false.
        const Engine::GameObject* hit =
            Engine::Ui::EventSystem::Find(app.World())->RaycastUi(AppDriver::Middle(*rect));
        while (hit && hit != &cover) hit = hit->Parent();
        return hit == &cover;
    }
    bool VipPopupOpen() { return Find<Hearts::UiVipDailyBonusPopup>().Content->ActiveSelf(); }

    // Declared before the app, which is set up from it: members are destroyed in reverse order, so
    // the folder outlives the app.
    TempFolder data;
    HeartsApp::App app{AppDriver::SetupFor(data)};
};

TEST_F(AppModalTest, NothingUnderAnOpenPanelTakesPressesAtThePassStep) {
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto& game = AppDriver::Game();
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return game.PassStep() && !Hearts::GameTasks::Instance()->IsFurtherTask(); }));
    Hearts::PlayerController* me = Hearts::ActorControllerRegistry::Instance()->MyPlayer();
    for (int i = 0; i < HeartsLogic::GameLogic::PassCardsCount; ++i)
        me->ToggleCardSelected(AppDriver::South().Hand()[i]);
    // The arrow shows once three cards are chosen.
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return AppDriver::LiveButton(app, &Hearts::UiPassPanel::PassButton); }));
    const auto& passButton = *Find<Hearts::UiPassPanel>().PassButton.Get();
    const auto& vipButton = *Find<Hearts::UiVipButton>().Btn.Get();
    // The button has to be pressable now, or the refused presses below would prove nothing about
    // the covers.
    ASSERT_TRUE(AppDriver::Pressable(&vipButton));
    auto& quit = Find<Hearts::UiQuitPanel>();
    auto& score = Find<Hearts::UiScorePanel>();
    auto& menu = Find<Hearts::UiMenuPanel>();
    auto& vipPopup = Find<Hearts::UiVipDailyBonusPopup>();

    struct Case {
        std::string name;
        std::function<void()> open;
        // Root of the subtree that must be on top while the panel is open. It is the popup's
        // content for two cases and the score panel's own object for the scores.
        const Engine::GameObject* cover;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"quit question", [&] { quit.Show(); }, quit.SlidingPopup->Content.Get(),
         [&] { AppDriver::Press(app, *quit.ButtonNo.Get()); }},
        {"scores", [&] { AppDriver::Press(app, *menu.ScoresButton.Get()); }, &score.Owner(),
         [&] { AppDriver::Press(app, *score.CloseButton.Get()); }},
        {"VIP bonus", [&] { AppDriver::Press(app, vipButton); }, vipPopup.Content.Get(),
         [&] { AppDriver::Press(app, *vipPopup.Close.Get()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.open();
        app.Step(1.0);
        app.Step(1.0);
        EXPECT_TRUE(Covered(passButton, *c.cover));
        EXPECT_TRUE(Covered(vipButton, *c.cover));
        // Pressed at the place where the button lies under the cover. If the press got through,
        // the pass step would end or the button would turn off.
        AppDriver::Press(app, passButton);
        app.Step(0.5);
        EXPECT_TRUE(game.PassStep());
        EXPECT_TRUE(passButton.IsInteractable());  // a pass turns it off at once
        // Left out for the VIP bonus case: there the popup is the cover itself and already open,
        // so expecting it closed would fail.
        if (c.cover != vipPopup.Content.Get()) {
            AppDriver::Press(app, vipButton);
            app.Step(0.5);
            EXPECT_FALSE(VipPopupOpen());
        }
        c.close();
        // The next case needs a bare table, so this waits until the pass button is both pressable
        // and out from under this cover.
        ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return AppDriver::Pressable(&passButton) && !Covered(passButton, *c.cover); }, 60));
    }

    // With nothing open the same press passes.
    AppDriver::Press(app, passButton);
    // The counterpart to the refusals above: the three chosen cards were still ready to pass, so
    // it was the covers that stopped the presses.
    EXPECT_TRUE(AppDriver::RunUntil(app, [&] { return !game.PassStep(); }, 100));
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

}  // namespace
