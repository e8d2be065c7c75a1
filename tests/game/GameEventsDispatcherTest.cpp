/*
 * Checks how GameEventsDispatcher delivers typed events to components. One Subscribe enters a
 * component for every marked event interface it implements, and Emit then calls those listeners in
 * subscription order. Listeners append to a shared journal, so both the order and the number of
 * calls can be compared. Destroyed and throwing listeners, double subscriptions and the hook from
 * the rules engine are covered as well.
 */
#include "game/Events/GameEventsDispatcher.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "BotTable.h"
#include "LogSearch.h"
#include "WorldFixture.h"

using namespace Hearts;
using ::testing::ElementsAre;

namespace {

using Journal = std::vector<std::string>;

// An interface of the same shape as an event, without the marker.
class IUnmarked {
public:
    virtual ~IUnmarked() = default;
    virtual void OnRoundStart() = 0;
};

// Implements two marked interfaces and an unmarked one. IUnmarked declares the same OnRoundStart,
// so one override serves both bases, and a wrong delivery through the unmarked base would show as
// a second ".start" entry.
class Listener : public Engine::Component, public IRoundStart, public IRoundFinish, public IUnmarked {
    ENGINE_TYPE_NAME("Tests.Listener")

public:
    Listener(Journal& journal, std::string name, bool throws = false)
        : journal_(journal), name_(std::move(name)), throws_(throws) {}
    void OnRoundStart() override { journal_.push_back(name_ + ".start"); }
    void OnRoundFinish() override {
        journal_.push_back(name_ + ".finish");
        // Thrown after the journal entry, so the journal proves the listener was reached even
        // though it failed.
        if (throws_) throw std::runtime_error("listener failed");
    }

private:
    Journal& journal_;
    std::string name_;
    bool throws_;
};

class Plain : public Engine::Component {
    ENGINE_TYPE_NAME("Tests.Plain")
};

class GameEventsDispatcherTest : public WorldFixture {
protected:
    // The bus has to be a component in the world before listeners are made; the world owns it and
    // the fixture keeps a reference.
    GameEventsDispatcherTest() : bus(World().CreateObject("Bus").AddComponent<GameEventsDispatcher>()) {}

    // Gives every listener an object of its own, so a test can destroy one without touching the
    // others.
    Listener& Make(const std::string& name, bool throws = false) {
        return World().CreateObject(name).AddComponent<Listener>(journal, name, throws);
    }
    void RoundStart() {
        bus.Emit<IRoundStart>([](IRoundStart& l) { l.OnRoundStart(); });
    }
    void RoundFinish() {
        bus.Emit<IRoundFinish>([](IRoundFinish& l) { l.OnRoundFinish(); });
    }

    Journal journal;
    GameEventsDispatcher& bus;
};

TEST_F(GameEventsDispatcherTest, OneSubscriptionListensToEveryMarkedInterfaceOnly) {
    Listener& a = Make("a");
    bus.Subscribe(a);
    RoundStart();
    RoundFinish();
    EXPECT_THAT(journal, ElementsAre("a.start", "a.finish"));
    EXPECT_EQ(bus.SubscriberCount<IRoundStart>(), 1);
    EXPECT_EQ(bus.SubscriberCount<IGameStart>(), 0);
    bus.Emit<IGameStart>([](IGameStart& l) { l.OnGameStart(); });  // nobody listens: no effect
    // A component without any event interface may be subscribed too; it adds nothing, and the next
    // event reaches only a.
    Plain& plain = World().CreateObject("plain").AddComponent<Plain>();
    bus.Subscribe(plain);
    RoundStart();
    EXPECT_THAT(journal, ElementsAre("a.start", "a.finish", "a.start"));
}

TEST_F(GameEventsDispatcherTest, ThrowingListenerIsLoggedAndTheNextStillRuns) {
    bus.Subscribe(Make("first", true));
    bus.Subscribe(Make("second"));
    EXPECT_NO_THROW(RoundFinish());
    EXPECT_THAT(journal, ElementsAre("first.finish", "second.finish"));
    EXPECT_TRUE(Logged(log_, Platform::LogLevel::Error, "listener failed"));
}

// Each Unsubscribe removes one listing, the earliest. From z, a, m, a the first call for a leaves
// z, m, a, so the later listing keeps its place; after a second call for a and one for z only m
// remains.
TEST_F(GameEventsDispatcherTest, SubscriptionOrderHoldsThroughDoubleListingsAndUnsubscribes) {
    Listener& z = Make("z");
    Listener& a = Make("a");
    Listener& m = Make("m");
    bus.Subscribe(z);
    bus.Subscribe(a);
    bus.Subscribe(m);
    bus.Subscribe(a);
    RoundStart();
    EXPECT_THAT(journal, ElementsAre("z.start", "a.start", "m.start", "a.start"));
    journal.clear();
    bus.Unsubscribe(a);
    RoundStart();
    EXPECT_THAT(journal, ElementsAre("z.start", "m.start", "a.start"));
    journal.clear();
    bus.Unsubscribe(a);
    bus.Unsubscribe(z);
    RoundStart();
    EXPECT_THAT(journal, ElementsAre("m.start"));
    EXPECT_EQ(bus.SubscriberCount<IRoundStart>(), 1);  // lists stay, emptied or not
}

// Destruction alone does not call Unsubscribe. The dead entry is passed over without a log line,
// and a later Unsubscribe must still find it by identity although its handle is no longer live.
TEST_F(GameEventsDispatcherTest, DestroyedListenerIsSkippedAndCanStillUnsubscribeFromItsDestruction) {
    Listener& gone = Make("gone");
    Listener& kept = Make("kept");
    bus.Subscribe(gone);
    bus.Subscribe(kept);
    World().Destroy(gone.Owner());
    RoundStart();
    EXPECT_THAT(journal, ElementsAre("kept.start"));
    EXPECT_TRUE(log_.Take().empty());
    bus.Unsubscribe(gone);  // as from its OnDestroy: the handle no longer reads live
    EXPECT_EQ(bus.SubscriberCount<IRoundStart>(), 1);
}

class HandsListener : public Engine::Component, public IHandCardsChange {
    ENGINE_TYPE_NAME("Tests.HandsListener")

public:
    // Keeps the optional as received, because an empty seat has its own meaning: all hands.
    std::vector<std::optional<HeartsLogic::PlayerSeatType>> seats;
    void AllowHandCardAnimations(std::optional<HeartsLogic::PlayerSeatType> seat) override {
        seats.push_back(seat);
    }
};

TEST_F(GameEventsDispatcherTest, RulesEnginePassHookRaisesHandCardsChangeForAllHands) {
    auto& listener = World().CreateObject("hands").AddComponent<HandsListener>();
    bus.Subscribe(listener);
    HeartsLogic::RandomSource random(1);
    HeartsLogic::GameLogic game;
    game.SetRandomSource(random);
    // Takes only the game and no bus, so the hook finds the dispatcher by itself when it fires.
    GameEventsDispatcher::ConnectHandCardsChanged(game);
    game.StartGame(100, true, false);
    BotTable::PlayOn(game, HeartsBot::BotDifficultyType::Easy, {}, 1);  // the pass cards chosen
    // Choosing the cards must not raise the event; only PassCards, which moves them between hands,
    // does. The single nullopt then shows one event for all hands instead of one per seat.
    EXPECT_TRUE(listener.seats.empty());
    game.PassCards();
    EXPECT_THAT(listener.seats, ElementsAre(std::nullopt));
}

}  // namespace
