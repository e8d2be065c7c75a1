// Flying reward icons, the item reward panel and the rewarded-video confirmation, on the table scene.
#include <gmock/gmock.h>

#include "RewardsFixture.h"
#include "engine/Routine.h"
#include "screens/rewards/RewardedVideoNotification.h"
#include "screens/rewards/UiFlyingItems.h"
#include "screens/rewards/UiItemRewardPanel.h"

namespace {

using Engine::Vector3;
using Hearts::UiFlyingItems;
using Hearts::UiItemRewardPanel;
using Tarrow::Modules::Inventory::ItemConfig;

// Each test starts from a settled table with an empty inventory and no undo tutorial, so the items
// and panels it sees are the ones it asked for.
class RewardViewsTest : public RewardsFixture {
protected:
    RewardViewsTest() {
        OpenWith({});
        Settle();
    }
    UiFlyingItems& Flying() { return *parts.Rewards.FlyingItems; }
    UiItemRewardPanel& Panel() { return *parts.Rewards.RewardPanel; }
    Hearts::Ui::RewardedVideoNotification& Notification() { return *parts.Rewards.Notification; }
    // Frames of a fixed length, so that flight times land on frame boundaries.
    void Run(double seconds) {
        // Adding 0.01 repeatedly gathers rounding error, and the small margin stops a sum just
        // below the target from costing one frame more. Run(0.05) is thus five frames, not six.
        for (double t = 0; t < seconds - 1e-9; t += Step) Frame(Step);
    }
    // The intervals and flight times set in these tests are whole multiples of this step.
    static constexpr double Step = 0.01;
};

// With a flight of 0.5 s and an interval of 0.1 s the last of three icons leaves at 0.2 s and
// lands at 0.7 s. The finish callback belongs to that last landing, not to the first.
TEST_F(RewardViewsTest, ThreeUndoIconsLeaveAnIntervalApartAndTheFlightEndsAsTheLastLands) {
    auto& items = Flying();
    items.MotionTime = 0.5f;
    items.UndoAnimation.MotionInterval = 0.1f;
    // A count of -1 leaves the number of icons to the item count passed in, which is 3 here. The
    // next test sets a real count instead.
    items.UndoAnimation.FixedCount = -1;
    int finished = 0;
    items.StartRoutine(items.Animating({100, 100, 0}, {600, 900, 0}, "item_undo", 3, [&] { ++finished; }));
    // Read halfway between the moments icons leave (0, 0.1, 0.2 s) and land (0.5, 0.6, 0.7 s).
    const std::vector<std::pair<double, int>> inAir = {{0.05, 1}, {0.15, 2}, {0.25, 3}, {0.55, 2}, {0.65, 1}};
    double at = 0;
    for (const auto& [time, count] : inAir) {
        // The times in the table are absolute, so only the difference from the previous reading is
        // played: from 0.05 to 0.15 s that is ten frames.
        Run(time - at);
        at = time;
        EXPECT_EQ(items.IconsInFlight(), count) << "at " << time << " s";
        EXPECT_EQ(finished, 0) << "at " << time << " s";
    }
    // This moves from 0.65 to 0.75 s, just past the last landing at 0.7 s.
    Run(0.1);
    EXPECT_EQ(items.IconsInFlight(), 0);
    EXPECT_EQ(finished, 1) << "2 intervals + the flight time";
    // The extra second shows that the finish callback is not repeated once the flight is over.
    Run(1);
    EXPECT_EQ(finished, 1);
}

// Seven items at this interval would have put at least three icons in the air by 0.3 s (leaving at
// 0, 0.1 and 0.2 s), so a reading of two can only come from FixedCount. The flight time is left at
// its default, which has to be longer than 0.3 s for both icons to be still aloft.
TEST_F(RewardViewsTest, AFixedCountOverridesTheItemCount) {
    auto& items = Flying();
    items.UndoAnimation.FixedCount = 2;
    items.UndoAnimation.MotionInterval = 0.1f;
    items.Animate({0, 0, 0}, {300, 300, 0}, "item_undo", 7);
    Run(0.3);
    EXPECT_EQ(items.IconsInFlight(), 2);
}

TEST_F(RewardViewsTest, StoppingLetsTheIconsInTheAirLandButLaunchesNoMoreAndRunsTheCancelOnce) {
    auto& items = Flying();
    items.MotionTime = 0.5f;
    items.UndoAnimation.MotionInterval = 0.2f;
    int finished = 0, cancelled = 0;
    items.StartRoutine(items.Animating({0, 0, 0}, {400, 800, 0}, "item_undo", 5, [&] { ++finished; },
                                       [&] { ++cancelled; }));
    Run(0.25);
    ASSERT_EQ(items.IconsInFlight(), 2);
    items.StopAllAnimations();
    // The first stop uses up the cancel callback, so a repeated stop finds nothing to run.
    items.StopAllAnimations();
    EXPECT_EQ(cancelled, 1);
    EXPECT_EQ(items.IconsInFlight(), 2) << "icons in the air keep flying";
    // The two icons land at about 0.5 and 0.7 s, well within this second. Their landing does not
    // count as a finished animation, so the finish callback stays silent.
    Run(1);
    EXPECT_EQ(items.IconsInFlight(), 0);
    EXPECT_EQ(finished, 0);
}

// Looking up an unknown id directly throws, but the routine given the same id lets no exception
// reach the test's frames. It launches nothing and calls neither callback, so a caller waiting on
// it hears back only when the animations are stopped.
TEST_F(RewardViewsTest, AnUnknownRewardFliesNothingAndKeepsTheCancelUntilTheNextStop) {
    auto& items = Flying();
    EXPECT_THAT([&] { items.GetAnimation("item_coin"); },
                ::testing::ThrowsMessage<std::invalid_argument>(::testing::StrEq("Unknown reward type: item_coin")));
    int finished = 0, cancelled = 0;
    items.StartRoutine(items.Animating({0, 0, 0}, {1, 1, 0}, "item_coin", 3, [&] { ++finished; }, [&] { ++cancelled; }));
    Run(1);
    EXPECT_EQ(items.IconsInFlight(), 0);
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(cancelled, 0);
    items.StopAllAnimations();
    EXPECT_EQ(cancelled, 1);
}

// From (0,0,0) to (0,10,0) the direction u is (0,1,0). The middle point is the midpoint (0,5,0)
// moved 3 along (1,0,0), giving (3,5,0), and the outer two lie one unit beyond the start and the
// end along u.
TEST_F(RewardViewsTest, ThePathBulgesSidewaysAndItsEndsOnlySteer) {
    const auto points = UiFlyingItems::PathPoints({0, 0, 0}, {0, 10, 0}, 3);
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0], (Vector3{0, -1, 0}));
    EXPECT_EQ(points[1], (Vector3{0, 0, 0}));
    EXPECT_EQ(points[2], (Vector3{3, 5, 0})) << "u x (0,0,1) = (u.y, -u.x, 0)";
    EXPECT_EQ(points[3], (Vector3{0, 10, 0}));
    EXPECT_EQ(points[4], (Vector3{0, 11, 0}));
    // Equal ends give no direction to normalise, so the offsets must come out as zero and the
    // points stay at (2,2,0) instead of turning into invalid numbers.
    const auto still = UiFlyingItems::PathPoints({2, 2, 0}, {2, 2, 0}, 3);
    EXPECT_EQ(still.front(), (Vector3{2, 2, 0})) << "no direction between equal points";
    EXPECT_EQ(still[2], (Vector3{2, 2, 0}));
}

// One panel serves every case in turn, so each Show has to undo what the one before it left. The
// third case, for example, must hide the timer that the second turned on. The second lasts 12359
// s, shown as "03:25": the 59 odd seconds are dropped, not rounded up.
TEST_F(RewardViewsTest, TheRewardPanelShowsTheGrantsContentTimerAndDescription) {
    struct Case {
        ItemConfig grant;
        // The one content object that should be active for this grant; the other four must be off.
        Engine::GameObject* content;
        bool timer;
        std::string timerText;
        std::string description;
    };
    auto& panel = Panel();
    const std::vector<Case> cases = {
        {{"item_undo", 2, 0}, panel.Undo.Content.Get(), false, "", "Undos: 2"},
        {{"item_undo", 1, 3 * 3600 + 25 * 60 + 59}, panel.Undo.Content.Get(), true, "03:25", "Undos: 1"},
        {{"item_cardback_red", 1, 0}, panel.CardBack.Content.Get(), false, "", "A new card back"},
        {{"item_background_green", 1, 0}, panel.Background.Content.Get(), false, "", "A new table background"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grant.ItemId + " " + std::to_string(c.grant.Seconds));
        int closed = 0;
        panel.Show(c.grant, [&] { ++closed; });
        EXPECT_TRUE(panel.Content->ActiveSelf());
        for (auto* content : {panel.Undo.Content.Get(), panel.CardBack.Content.Get(), panel.CardFace.Content.Get(),
                              panel.Background.Content.Get(), panel.Coins.Content.Get()})
            EXPECT_EQ(content->ActiveSelf(), content == c.content) << content->Name();
        EXPECT_EQ(panel.TimerContent->ActiveSelf(), c.timer);
        // The text matters only while the timer is visible, so a hidden timer may hold anything.
        if (c.timer) {
            EXPECT_EQ(panel.TimerValue->GetText(), c.timerText);
        }
        EXPECT_EQ(panel.Description->GetText(), c.description);
        EXPECT_TRUE(panel.Collect->Owner().ActiveSelf());
        EXPECT_FALSE(panel.CollectWithVideo->Owner().ActiveSelf());
        Press(*panel.Collect.Get());
        EXPECT_FALSE(panel.Content->ActiveSelf());
        EXPECT_FALSE(panel.Shown());
        EXPECT_EQ(closed, 1);
    }
}

// The panel reacts to items arriving in the inventory only between Show and Hide. The red card
// back lands while it is open and is selected; the blue one lands after Hide, is still added, but
// leaves the selection alone.
TEST_F(RewardViewsTest, AThemeItemLandingWhileThePanelIsOpenBecomesTheSelectedTheme) {
    auto& panel = Panel();
    auto& state = *Hearts::GameData::Instance()->State;
    panel.Show({"item_undo", 1, 0});
    Items().AddItem("item_cardback_red", 1);
    EXPECT_EQ(state.CardBackItem.value_or(""), "item_cardback_red");
    panel.Hide();
    Items().AddItem("item_cardback_blue", 1);
    EXPECT_EQ(state.CardBackItem.value_or(""), "item_cardback_red") << "ignored once the panel is closed";
}

// The true in Show puts the video button in place of the plain Collect button. Both outcomes of
// the video must close the panel and run the close callback once, so the loop plays a rewarded and
// a cancelled video on the same panel.
TEST_F(RewardViewsTest, CollectWithVideoWaitsForALoadedVideoAndClosesOnRewardOrCancel) {
    auto& panel = Panel();
    for (bool rewardIt : {true, false}) {
        int closed = 0;
        rewarded->loaded = false;
        panel.Show({"item_undo", 2, 0}, [&] { ++closed; }, true);
        // The button follows the ad unit's state frame by frame, so a frame is played after each
        // change of `loaded` before the button is read.
        Frame(FrameTime);
        EXPECT_FALSE(panel.CollectWithVideo->IsInteractable());
        EXPECT_FALSE(panel.Collect->Owner().ActiveSelf());
        rewarded->loaded = true;
        Frame(FrameTime);
        ASSERT_TRUE(panel.CollectWithVideo->IsInteractable());
        Press(*panel.CollectWithVideo.Get());
        EXPECT_TRUE(panel.Content->ActiveSelf()) << "open while the video plays";
        // The outcome is reported first and the closing of the ad after it; the panel is checked
        // only when both have come.
        rewardIt ? RewardVideo() : CancelVideo();
        CloseVideo();
        EXPECT_FALSE(panel.Content->ActiveSelf());
        EXPECT_EQ(closed, 1);
    }
}

// Closing by the button or the back key leaves the question to be asked again; only the watch
// button settles it. Every way out must give back the pause, the ad ban and the back-key handler,
// or the table would stay frozen or the banners hidden.
TEST_F(RewardViewsTest, TheConfirmationAsksUntilTheFirstWatchAndHoldsPauseBackKeyAndBanWhileOpen) {
    auto& dialog = Notification();
    int watched = 0;
    // Taken before the dialog opens, so the same count after closing proves that its handler was
    // removed and no other.
    const size_t handlers = Esc().HandlerCount();
    dialog.Show([&] { ++watched; });
    EXPECT_TRUE(dialog.canvasGroup->Owner().ActiveSelf());
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Bans(), 1u);
    EXPECT_EQ(Esc().TopHandler(), &dialog);
    Press(*dialog.closeButton.Get());
    EXPECT_FALSE(dialog.canvasGroup->Owner().ActiveSelf());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Bans(), 0u);
    EXPECT_EQ(Esc().HandlerCount(), handlers);
    EXPECT_EQ(watched, 0);

    dialog.Show([&] { ++watched; });
    BackKey();
    EXPECT_FALSE(dialog.canvasGroup->Owner().ActiveSelf());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(watched, 0) << "Back does not confirm";
    EXPECT_FALSE(dialog.IsAlreadyShown());

    dialog.Show([&] { ++watched; });
    Wait(0.6);
    Press(*dialog.watchButton.Get());
    EXPECT_EQ(watched, 1);
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Bans(), 0u);

    // After a confirmed watch, Show runs the callback before it returns and opens nothing, so no
    // pause or ban is left behind.
    dialog.Show([&] { ++watched; });
    EXPECT_EQ(watched, 2) << "confirmed once: at once";
    EXPECT_FALSE(dialog.canvasGroup->Owner().ActiveSelf());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(Bans(), 0u);
}

}  // namespace
