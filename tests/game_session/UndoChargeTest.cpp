/*
 * Drives undo through the table's controller and checks what it costs, when it is refused and when
 * a new game awards goods. Undo is queued, so the tests call it, let frames pass and then compare
 * the inventory, South's hand and the count of undo events. A fake remote configuration turns each
 * award into one coin, which makes awards countable. The item cache of VirtualGoodsGiver is shared
 * state and is cleared around each test.
 */
#include <gmock/gmock.h>

#include "TableFixture.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "game/Events/IUndoUse.h"
#include "game/items/VirtualGoodsGiver.h"

using namespace Hearts;
using HeartsLogic::PlayerSeatType;

namespace {

// Counts the undo events sent over the dispatcher. It subscribes in Awake, so the scene with its
// dispatcher has to be open before this component is added.
class UndoCounter final : public Engine::Component, public IUndoUse {
    ENGINE_TYPE_NAME("Tests.UndoCounter")
public:
    void OnUndoUse() override { ++uses; }
    int uses = 0;

protected:
    void Awake() override { GameEventsDispatcher::Instance()->Subscribe(*this); }
    void OnDestroy() override {
        // At teardown the dispatcher may be gone before this component, and then there is nothing
        // to unsubscribe from.
        if (auto* bus = GameEventsDispatcher::Instance()) bus->Unsubscribe(*this);
    }
};

// One flag, done, answers both readiness queries, so setting it makes the configuration
// initialized and fetched at the same moment. No test here raises the ready event, so an award has
// to follow from the flags alone.
class FakeRemoteConfig final : public Tarrow::Modules::RemoteConfigSystem::IRemoteConfigSystem {
public:
    Tarrow::Event<>& OnConfigReady() override { return ready; }
    bool InitializationFinished() const override { return done; }
    bool InitialFetchDone() const override { return done; }
    std::vector<std::string> GetKeys() const override { return {}; }
    // Each game-start award grants one coin, so the coins count the awards.
    std::optional<std::string> GetValueString(std::string_view key) const override {
        if (key != Hearts::VirtualGoodsGiver::RemoteConfigKey) return std::nullopt;
        return R"({"GameStart":[{"ItemId":"item_coin","Count":1}]})";
    }
    Tarrow::Event<> ready;
    bool done = false;
};

class UndoChargeTest : public TableFixture {
protected:
    // The cache is reached through static calls and is not owned by the fixture, so it is cleared
    // on both sides to keep one test's configuration out of the next.
    UndoChargeTest() { VirtualGoodsGiver::ResetCacheForTests(); }
    ~UndoChargeTest() override { VirtualGoodsGiver::ResetCacheForTests(); }
    // South's turn again after a trick South played into: undo is allowed and nothing is queued.
    void PlayToAnUndoableTurn() {
        OpenScene();
        counter = &World().CreateObject("UndoCounter").AddComponent<UndoCounter>();
        ASSERT_TRUE(PlayUntil([this] { return Controller().IsUndoAvailable() && !Tasks().IsFurtherTask(); }));
    }
    // Undo() locks further undo at once, but its effect comes from a queued step, so two frames
    // are run before callers look at the hand, the inventory or the event count.
    void UndoAndSettle() {
        Controller().Undo();
        EXPECT_FALSE(Controller().IsUndoAvailable());  // the undo step itself locks undo
        Frame();
        Frame();
    }
    int Held(const char* item) { return inventory->GetItemsCount(item); }
    int Awards() const { return inventory->GetItemsCount("item_coin"); }
    UndoCounter* counter = nullptr;
    FakeRemoteConfig remote;
};

TEST_F(UndoChargeTest, PlayerTypesSpendTheRegularChargeFirstAndVipSpendsNothing) {
    struct Case {
        PlayerType type;
        int undo, undoFree;
        bool undone;
        int undoAfter, undoFreeAfter;
    };
    const Case cases[] = {
        {PlayerType::Free, 1, 1, true, 0, 1}, {PlayerType::Premium, 1, 1, true, 0, 1},
        {PlayerType::Free, 0, 2, true, 0, 1}, {PlayerType::Free, 0, 0, false, 0, 0},
        {PlayerType::Vip, 0, 0, true, 0, 0},  {PlayerType::Vip, 3, 1, true, 3, 1},
    };
    for (const Case& c : cases) {
        // Packs the case into one number: the last two digits are undo and undoFree, the hundreds
        // the player type. A Vip with 3 and 1 ends in 31.
        SCOPED_TRACE(static_cast<int>(c.type) * 100 + c.undo * 10 + c.undoFree);
        Kill();
        PlayToAnUndoableTurn();
        playerType = c.type;
        // The whole stock is replaced only after the undoable turn is reached, so nothing gained
        // or spent while playing there can shift the expected counts.
        inventory->Items = {{"item_undo", c.undo}, {"item_undo_free", c.undoFree}};
        const int handBefore = SouthPlayer().Hand().Count();
        UndoAndSettle();
        EXPECT_EQ(counter->uses, c.undone ? 1 : 0);
        // A completed undo returns played cards, so the hand grows; a refused one must leave it no
        // larger. Comparing the two booleans checks both directions.
        EXPECT_EQ(SouthPlayer().Hand().Count() > handBefore, c.undone);
        EXPECT_EQ(Held("item_undo"), c.undoAfter);
        EXPECT_EQ(Held("item_undo_free"), c.undoFreeAfter);
    }
}

// A charge is in stock, so only the rules can stop this undo. The charge must therefore be spent
// after the rules accept, not when the undo is requested.
TEST_F(UndoChargeTest, AnUndoTheRulesRefuseKeepsTheCharge) {
    OpenScene();
    counter = &World().CreateObject("UndoCounter").AddComponent<UndoCounter>();
    inventory->Items = {{"item_undo", 1}};
    ASSERT_FALSE(Controller().IsUndoAvailable());  // the pass step: nothing to take back
    UndoAndSettle();
    bool refused = false;
    for (const auto& line : log_.Take())
        refused |= line.Message.find("Undo: You can't undo in pass step!") != std::string::npos;
    EXPECT_TRUE(refused) << "the rules engine refused the undo inside the queued step";
    EXPECT_EQ(counter->uses, 0);
    EXPECT_EQ(Held("item_undo"), 1);
}

TEST_F(UndoChargeTest, UndoGivesTheTrickBackAndTheGameStillPlaysToItsEnd) {
    PlayToAnUndoableTurn();
    // More charges than needed, so a lack of them can't be why the undo fails.
    inventory->Items = {{"item_undo", 5}};
    const int collectedBefore = static_cast<int>(Game().GetTable().Tricks().size());
    UndoAndSettle();
    // The undo has to take back at least one finished trick, not only the cards of the current
    // one.
    EXPECT_LT(static_cast<int>(Game().GetTable().Tricks().size()), collectedBefore);
    EXPECT_EQ(counter->uses, 1);
    ASSERT_TRUE(PlayToEnd());
    EXPECT_EQ(Record().Statistics.GamesPlayed, 1);
}

// Two games start before the configuration arrives, the first with 0 regular charges and the
// second with 1. A final count of 2 would mean the second also awarded; 0 would mean that starting
// it dropped the award still waiting from the first.
TEST_F(UndoChargeTest, ANewGameWithoutRegularChargesAwardsOnceTheRemoteConfigurationHasFetched) {
    inventory->Items = {{"item_undo", 1}};  // the scene's own first game awards nothing
    OpenScene();
    Controller().RemoteConfig = &remote;
    for (int held : {0, 1}) {
        SCOPED_TRACE(held);
        inventory->Items["item_undo"] = held;
        Controller().StartGame();
        for (int i = 0; i < 20; ++i) Frame();
        EXPECT_EQ(Awards(), 0);  // no remote configuration yet
    }
    // Minutes later the fetch finishes: only the game that started without a regular charge awards.
    for (int i = 0; i < 3000; ++i) Frame();
    remote.done = true;
    Frame();
    EXPECT_EQ(Awards(), 1);
}

TEST_F(UndoChargeTest, AResumedGameNeverStartsTheAward) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([this] { return Record().IsSavedGame(); }));
    Pause();
    Kill();
    // With no regular charge and a finished fetch, a new game would award here, so the zero at the
    // end can only come from the game being resumed. Clearing also sets the coin count to zero.
    inventory->Items.clear();
    OpenScene();
    Controller().RemoteConfig = &remote;
    remote.done = true;
    Frame();
    Frame();
    EXPECT_EQ(Awards(), 0);
}

}  // namespace
