// The undo button over the library inventory: its counter, the depleted "AD" state with its video offer,
// the VIP state, the undo lock and the one-time spotlight.
#include <gmock/gmock.h>

#include "RewardsFixture.h"
#include "game/session/GameTaskTag.h"
#include "screens/rewards/RewardedVideoNotification.h"
#include "screens/tutorial/UiTutorialButton.h"
#include "screens/rewards/UiUndoButton.h"

namespace {

using Hearts::UiUndoButton;

// OpenWith() must come first in a test: it sets the starting charges and opens the scene whose
// parts the helpers read. The helpers look at the button as the player sees it, while Held() tells
// what the inventory really contains.
class UndoButtonTest : public RewardsFixture {
protected:
    UiUndoButton& Undo() { return *parts.Rewards.Undo; }
    Engine::Ui::Button& UndoPress() { return *Undo().button.Get(); }
    bool Shown() { return UndoPress().Owner().ActiveSelf(); }
    bool Bubble() { return Undo().countContent->ActiveSelf(); }
    std::string Counter() { return Undo().countText->GetText(); }
    // Plays to a human turn of the play step with undo offered and the table at rest.
    void PlayToAnUndoOffer() {
        // A failed assertion here ends this helper and marks the test as failed, but the calling
        // test carries on. The condition asks for two tricks, South's turn, a table at rest and a
        // visible button together, since undo is not offered at other moments.
        ASSERT_TRUE(PlayUntil([&] {
            return !Game().PassStep() && Game().GetTable().Tricks().size() >= 2 &&
                   Game().CurrentPlayerSeat() == HeartsLogic::PlayerSeatType::South && !Busy() && Shown();
        }));
        Frame(FrameTime);
    }
};

TEST_F(UndoButtonTest, TheCounterShowsTheKindTheNextUndoSpendsThenADWhenNoneIsLeft) {
    OpenWith({{"item_undo", 2}, {"item_undo_free", 1}});
    PlayToAnUndoOffer();
    EXPECT_TRUE(Bubble());
    EXPECT_EQ(Counter(), "2");
    // The two kinds are not added up: with 2 and 1 the counter starts at 2, not 3. The first undo
    // leaves 1 of item_undo, the second uses that up and the counter changes to the 1 of
    // item_undo_free, and the third leaves none.
    for (const char* expected : {"1", "1", "AD"}) {
        Press(UndoPress());
        Settle();
        PlayToAnUndoOffer();
        EXPECT_EQ(Counter(), expected);
        EXPECT_TRUE(Bubble());
    }
    EXPECT_EQ(Held("item_undo"), 0);
    EXPECT_EQ(Held("item_undo_free"), 0);
    Items().AddItem("item_undo_free", 4);
    Frame(FrameTime);
    EXPECT_EQ(Counter(), "4") << "the count returns with the charges";
}

TEST_F(UndoButtonTest, AVipPlayerSeesNoCounterAndUndoesWithoutSpending) {
    OpenWith({{"item_undo", 1}});
    Controller().PlayerTypeSource = [] { return Hearts::PlayerType::Vip; };
    PlayToAnUndoOffer();
    EXPECT_FALSE(Bubble());
    // The hand size is taken before the undo, because cards coming back to the hand prove that it
    // really ran while the charge stayed at 1.
    const int held = South().Hand().Count();
    Press(UndoPress());
    Settle();
    EXPECT_GT(South().Hand().Count(), held);
    EXPECT_EQ(Held("item_undo"), 1);
}

TEST_F(UndoButtonTest, ALockUndoTaskHidesTheButton) {
    OpenWith({{"item_undo", 1}});
    PlayToAnUndoOffer();
    Hearts::GameTasks::Instance()->AddAction([] {}, Hearts::GameTaskTag::LockUndo);
    // The empty action ends at once; the delay keeps a task with the lock tag in the queue for a
    // second. The wait of 1.2 seconds below outlasts it.
    Hearts::GameTasks::Instance()->AddDelay(1.0f, Hearts::GameTaskTag::LockUndo);
    Frame(FrameTime);
    EXPECT_FALSE(Shown());
    Wait(1.2);
    EXPECT_TRUE(Shown()) << "back once the queue holds no lock";
}

TEST_F(UndoButtonTest, DepletedWithoutALoadedVideoTheNoticeShowsAndNothingElse) {
    OpenWith({});
    rewarded->loaded = false;
    PlayToAnUndoOffer();
    EXPECT_EQ(Counter(), "AD");
    const int held = South().Hand().Count();
    Press(UndoPress());
    EXPECT_THAT(notices->Messages,
                ::testing::ElementsAre("No videos to watch at this time. Please try again later."));
    EXPECT_FALSE(parts.Rewards.Notification->IsOpen());
    EXPECT_EQ(South().Hand().Count(), held);
    EXPECT_EQ(rewarded->shows, 0);
}

TEST_F(UndoButtonTest, AVideoTheUnitRefusesEndsInTheNoticeAndNoReward) {
    OpenWith({});
    // Unlike in the test before, a video is loaded, so the offer appears and the refusal comes
    // when the video is to be shown. The attempt still counts as one show.
    rewarded->accepts = false;
    PlayToAnUndoOffer();
    Press(UndoPress());
    auto& dialog = *parts.Rewards.Notification;
    ASSERT_TRUE(dialog.IsOpen()) << "a video is loaded: the offer is made";
    Wait(0.6);
    Press(*dialog.watchButton.Get());
    EXPECT_EQ(rewarded->shows, 1);
    EXPECT_THAT(notices->Messages,
                ::testing::ElementsAre("No videos to watch at this time. Please try again later."));
    // Rewards are granted in a frame on the main thread, so one is run before checking that
    // nothing arrived.
    Frame(FrameTime);
    EXPECT_EQ(Held("item_undo"), 0);
    EXPECT_EQ(Counter(), "AD");
}

TEST_F(UndoButtonTest, TheRewardFromAnotherThreadIsGrantedOnTheMainThreadAndTheSceneConfirmsOnce) {
    OpenWith({});
    PlayToAnUndoOffer();
    Press(UndoPress());
    auto& dialog = *parts.Rewards.Notification;
    ASSERT_TRUE(dialog.IsOpen());
    EXPECT_TRUE(Paused());
    Wait(0.6);
    Press(*dialog.watchButton.Get());
    EXPECT_FALSE(dialog.IsOpen());
    ASSERT_EQ(rewarded->shows, 1);
    std::thread adThread([&] { RewardVideo(); });
    // Joining makes sure the reward call has finished, so the 0 below means the grant is waiting
    // for the main thread and not that the call is late.
    adThread.join();
    EXPECT_EQ(Held("item_undo"), 0) << "not granted on the ad's thread";
    Frame(FrameTime);
    EXPECT_EQ(Held("item_undo"), 3) << "\"StoreRewardedVideo\" gives 3";
    CloseVideo();
    Frame(FrameTime);
    EXPECT_EQ(Counter(), "3");

    // Spent again: the next offer goes straight to the video.
    Items().RemoveItem("item_undo", 3);
    // Taking the 3 charges away brings the count back to 0, and after this frame the press counts
    // as depleted again.
    Frame(FrameTime);
    Press(UndoPress());
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(rewarded->shows, 2);
    rewarded->loaded = false;
    // Drops the callbacks of the second video, so the last press starts with nothing pending and
    // no video loaded. The single message counted below covers the whole test, so the earlier
    // presses gave no notice.
    rewarded->callbacks = {};
    Press(UndoPress());
    EXPECT_THAT(notices->Messages, ::testing::SizeIs(1)) << "no video loaded: the notice, not the video";
}

TEST_F(UndoButtonTest, TheUndoSpotlightShowsOnceAndItsCopyRunsTheRealUndo) {
    OpenWith({{"item_undo", 5}}, true);
    auto& spotlight = *parts.Rewards.UndoTutorial;
    ASSERT_TRUE(PlayUntil([&] { return spotlight.IsVisible(); }));
    // The flag is already stored while the spotlight is still up, not when it closes.
    EXPECT_TRUE(Hearts::Settings::Instance()->HasShownUndoTutorial());
    ASSERT_NE(spotlight.CurrentCopy(), nullptr);
    Settle();
    Wait(0.5);
    // Read right before the press, so the difference of one belongs to this undo.
    const int held = Held("item_undo");
    Press(*spotlight.CurrentCopy()->GetComponent<Engine::Ui::Button>());
    EXPECT_EQ(Held("item_undo"), held - 1) << "the copy pressed the real button";
    Wait(0.5);
    EXPECT_FALSE(spotlight.IsVisible());
    EXPECT_EQ(spotlight.CurrentCopy(), nullptr);
    Settle();
    PlayToAnUndoOffer();
    Wait(0.5);
    EXPECT_FALSE(spotlight.IsVisible()) << "once per installation";
}

}  // namespace
