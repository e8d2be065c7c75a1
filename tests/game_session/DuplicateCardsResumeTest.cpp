// A game whose collections hold extra copies of a card (the testers' point buttons add fifty tens of
// hearts) is saved, resumed and undone like any other.
#include <gtest/gtest.h>

#include <vector>

#include "TableFixture.h"

using namespace Hearts;
using HeartsLogic::Card;
using HeartsLogic::PlayerSeatType;

namespace {

class DuplicateCardsResumeTest : public TableFixture {
protected:
    // Fifty equal cards, built by the fill constructor of the vector.
    static std::vector<Card> FiftyTens() {
        return std::vector<Card>(50, Card(HeartsLogic::CardSuitType::Hearts, HeartsLogic::CardRankType::Rank10));
    }
    int Tricks() { return static_cast<int>(Game().GetTable().Tricks().size()); }
};

TEST_F(DuplicateCardsResumeTest, ExtraCopiesSurviveQuitAndResumeAndUndoStillWorks) {
    random.Reseed(1000);
    OpenScene();
    // Waiting for an empty task queue as well as two tricks means that no queued step is still
    // moving cards when the counts are taken.
    ASSERT_TRUE(PlayUntil([&] { return !Game().PassStep() && Tricks() >= 2 && !Tasks().IsFurtherTask(); }));
    HeartsLogic::Player& west = Game().Players()[1];
    const int pointCards = west.CollectedPointCardsNum();
    const int collected = west.CollectedCards().Count();
    // The copies go straight into the collection without being won in a trick, so the card count
    // grows by 50 while the number of collected point cards stays as it was.
    west.AddCopiesToCollection(FiftyTens());
    EXPECT_EQ(west.CollectedCards().Count(), collected + 50);
    EXPECT_EQ(west.CollectedPointCardsNum(), pointCards) << "copies are no collected point cards";
    const int tricks = Tricks();
    Pause();
    Kill();

    // Everything checked from here on comes from the stored record, since the first world was
    // killed. The numbers kept above are plain integers and outlive it.
    OpenScene();
    ASSERT_TRUE(Record().IsSavedGame()) << "the record loads again, not set aside";
    EXPECT_EQ(Tricks(), tricks);
    EXPECT_EQ(Game().Players()[1].CollectedCards().Count(), collected + 50);
    EXPECT_EQ(Game().Players()[1].CollectedPointCardsNum(), pointCards);
    EXPECT_FALSE(LoggedContaining("twice"));

    // The new scene gets a stock of undo items first, then play goes on until the controller
    // reports that undo can be used.
    inventory->Items[std::string(GameController::UndoItem)] = 5;
    ASSERT_TRUE(PlayUntil([&] { return Controller().IsUndoAvailable(); }));
    const int before = Tricks();
    Controller().Undo();
    // Undo works through the task queue, so the trick count is compared once the queue has run
    // dry.
    ASSERT_TRUE(PlayUntil([&] { return !Tasks().IsFurtherTask(); }, 2000));
    EXPECT_LT(Tricks(), before) << "the undo took a trick back";
    // Taking a trick back may remove cards that West had won, so the earlier total need not
    // return. The fifty copies were not won in a trick and form the lower limit.
    EXPECT_GE(Game().Players()[1].CollectedCards().Count(), 50);
    EXPECT_TRUE(PlayToEnd()) << "and the game plays on to its end";
}

// Copies are allowed in collections only: a card twice in the hands or a card missing from the deck is
// still an unreadable record, and a new game starts.
TEST_F(DuplicateCardsResumeTest, OnlyCollectionsMayHoldCopies) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*change)(HeartsLogic::GameLogic&);
        bool loads;
    };
    const Case cases[] = {
        {"a hand card copied into a collection",
         [](HeartsLogic::GameLogic& game) {
             // The first player keeps the card in hand, so the hands stay complete and the second
             // copy lies in a collection.
             game.Players()[2].AddCopiesToCollection(std::vector<Card>{game.Players()[0].Hand()[0]});
         },
         true},
        {"a hand card in a second hand",
         [](HeartsLogic::GameLogic& game) { game.Players()[2].AddToHand(game.Players()[0].Hand()[0]); }, false},
        {"a card missing",
         [](HeartsLogic::GameLogic& game) { game.Players()[0].TakeFromHand(game.Players()[0].Hand()[0]); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same seed gives each case the same starting point, so the cases differ in the change
        // made to the game.
        random.Reseed(1000);
        OpenScene();
        ASSERT_TRUE(PlayUntil([&] { return !Game().PassStep() && Tricks() >= 1 && !Tasks().IsFurtherTask(); }));
        const int tricks = Tricks();
        c.change(Game());
        Pause();
        Kill();
        OpenScene();
        Frame(0.1);
        // A fresh deal has no tricks and begins with the pass, while the saved game had at least
        // one trick and was past it. Both conditions together therefore tell a loaded record from
        // a new game.
        EXPECT_EQ(Tricks() == tricks && !Game().PassStep(), c.loads) << "tricks " << Tricks();
        // Without clearing the record here, the next case would resume this game instead of
        // dealing its own.
        GameData::Instance()->ClearState();
        Pause();
        Kill();
    }
}

}  // namespace
