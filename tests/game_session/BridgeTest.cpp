/*
 * Follows whole games through the fixture's table and records, in a list of strings, the round
 * signals that arrive at the Tarrow event manager. The game side raises its events on the
 * GameEventsDispatcher, the two bridge components stand beside it in the scene, and delegates
 * owned by the fixture write down what comes out at the far end. The same dispatcher is used in
 * the other direction to announce the end-of-game panel and see a new game dealt.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "TableFixture.h"
#include "Tarrow/Events/EventManager.h"
#include "game/session/CustomEventsHandler.h"
#include "game/session/QVLibWrapperChallenges.h"

using namespace Hearts;

namespace {

class BridgeTest : public TableFixture {
protected:
    BridgeTest()
        : started([this] { hub.push_back("started"); }, "started"),
          finished([this] { hub.push_back("finished"); }, "finished") {
        Tarrow::EventManager::Instance().GameRoundStarted.Subscribe(started);
        Tarrow::EventManager::Instance().GameRoundFinished.Subscribe(finished);
    }
    ~BridgeTest() override {
        // The event manager is a singleton that outlives the fixture, and both delegates capture
        // this, so they must be taken off before the list they write to is gone.
        Tarrow::EventManager::Instance().GameRoundStarted.Unsubscribe(started);
        Tarrow::EventManager::Instance().GameRoundFinished.Unsubscribe(finished);
    }
    // The scene is opened last, so the dispatcher and both bridge components are in place when the
    // first deal announces its round.
    void OpenBridgedScene() {
        World().CreateObject("GameEventsDispatcher").AddComponent<GameEventsDispatcher>();
        World().CreateObject("CustomEventsHandler").AddComponent<CustomEventsHandler>();
        World().CreateObject("Challenges").AddComponent<QVLibWrapperChallenges>();
        OpenScene();
    }
    std::vector<std::string> hub;
    Tarrow::Delegate<void()> started;
    Tarrow::Delegate<void()> finished;
};

TEST_F(BridgeTest, EveryRoundReachesTheHubOnceInOrderAndAResumeStartsNone) {
    OpenBridgedScene();
    ASSERT_TRUE(PlayUntil([this] { return Game().GetRoundIndex() == 1 && !Game().RoundFinished(); }));
    EXPECT_THAT(hub, ::testing::ElementsAre("started", "finished", "started"));
    Pause();
    Kill();
    hub.clear();
    OpenBridgedScene();
    // The round in play was announced before the kill, so resuming it must not announce it again.
    EXPECT_TRUE(hub.empty());
    ASSERT_TRUE(PlayToEnd());
    const int rounds = static_cast<int>(Game().FinishedRoundScores().size());
    // With five rounds in all, the resumed part finishes rounds two to five, which is four, and
    // starts rounds three to five, which is three.
    EXPECT_EQ(static_cast<int>(std::count(hub.begin(), hub.end(), "finished")), rounds - 1);
    EXPECT_EQ(static_cast<int>(std::count(hub.begin(), hub.end(), "started")), rounds - 2);
}

TEST_F(BridgeTest, TheEndOfGamePanelShownDealsANewGameBehindIt) {
    OpenBridgedScene();
    ASSERT_TRUE(PlayToEnd());
    const auto finished = Controller().Logic();
    GameEventsDispatcher::Instance()->Emit<IEndGamePanelShow>(
        [](IEndGamePanelShow& l) { l.OnEndGamePanelShow(false); });
    Frame();
    // A panel event carrying false leaves the finished game in place; the one carrying true
    // replaces it.
    EXPECT_EQ(Controller().Logic(), finished);
    GameEventsDispatcher::Instance()->Emit<IEndGamePanelShow>(
        [](IEndGamePanelShow& l) { l.OnEndGamePanelShow(true); });
    Frame();
    EXPECT_NE(Controller().Logic(), finished);
    EXPECT_FALSE(Game().GameFinished());
    EXPECT_EQ(hub.back(), "started");
}

}  // namespace
