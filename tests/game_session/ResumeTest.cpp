/*
 * Checks what survives when the app is paused and killed, or killed without a pause. Each test
 * deals from a fixed seed, plays to a chosen point, keeps copies of the state, destroys the app
 * and opens a new scene that reads the stored record. A pause keeps the exact card, while a bare
 * kill falls back to the last finished trick or round. The last test applies the same cycle to the
 * slow-animation option.
 */
#include <gmock/gmock.h>

#include <vector>

#include "TableFixture.h"
#include "game/Animation/GameAnim.h"

using namespace Hearts;
using HeartsLogic::PlayerSeatType;

namespace {

class ResumeTest : public TableFixture {
protected:
    // Set before a scene opens, so compared games are played to the same goal.
    ResumeTest() { goalScore = 50; }

    // The end of a game in a form that can be compared after its world is gone. Totals are in the
    // order South, West, North, East, and the defaulted operator compares all three fields.
    struct Outcome {
        std::vector<int> totals;
        PlayerSeatType winner;
        int rounds;
        bool operator==(const Outcome&) const = default;
    };
    Outcome Finish() {
        EXPECT_TRUE(PlayToEnd());
        Outcome outcome{{}, Game().GameWinner(), static_cast<int>(Game().FinishedRoundScores().size())};
        for (PlayerSeatType seat :
             {PlayerSeatType::South, PlayerSeatType::West, PlayerSeatType::North, PlayerSeatType::East})
            outcome.totals.push_back(Game().Score().GetScoreData(seat).Total);
        return outcome;
    }
    void Deal() {
        // Reseeding before each deal makes two separate apps deal the same cards, which the
        // comparison of whole games rests on.
        random.Reseed(1000);
        OpenScene();
    }
    // Stops after `plays` cards of the second round: inside a trick, with its cards on the table.
    bool PlayIntoTheSecondRound(int plays) {
        // For 22 plays the earliest stop is five finished tricks and two cards on the table, 5 * 4
        // + 2. Excluding zero and four cards keeps the stop from landing between tricks or on a
        // full one.
        return PlayUntil([&] {
            const auto& trick = Game().GetTable().CurrentTrick();
            return Game().GetRoundIndex() == 1 && !Game().PassStep() &&
                   static_cast<int>(Game().GetTable().Tricks().size()) * 4 + trick.PlayedCards().Count() >=
                       plays &&
                   trick.PlayedCards().Count() > 0 && trick.PlayedCards().Count() < 4;
        });
    }
};

TEST_F(ResumeTest, PausedMidTrickAFreshAppResumesAtTheSameCardAndEndsAsAnUninterruptedGame) {
    Deal();
    const Outcome uninterrupted = Finish();

    // The finished game stays stored; a new app deals the same game only on an empty record.
    GameData::Instance()->ClearState();
    // There is no pause before this kill, so the cleared record is written out by hand. Otherwise
    // the next scene could find the finished game again.
    Tarrow::DataCache::Storage().Save();
    Kill();
    Deal();
    ASSERT_TRUE(PlayIntoTheSecondRound(22));
    // Table, seat and hands are copied, because the kill destroys the game they belong to.
    const HeartsLogic::SeatMap<HeartsLogic::Card> onTable = Game().GetTable().CurrentTrick().PlayedCards();
    const PlayerSeatType toPlay = Game().CurrentPlayerSeat();
    std::vector<HeartsLogic::Deck> hands;
    for (const auto& player : Game().Players()) hands.push_back(player.Hand());
    // The pause is what stores the position inside the trick; the next test leaves it out and
    // loses the cards of the trick in play.
    Pause();
    Kill();

    OpenScene();
    ASSERT_FALSE(Game().GameFinished());
    EXPECT_EQ(Game().GetRoundIndex(), 1);
    EXPECT_EQ(Game().GetTable().CurrentTrick().PlayedCards(), onTable);
    EXPECT_EQ(Game().CurrentPlayerSeat(), toPlay);
    for (size_t i = 0; i < hands.size(); ++i) EXPECT_EQ(Game().Players()[i].Hand(), hands[i]);
    // Equal totals, winner and number of rounds show that the interruption did not alter the
    // course of the game.
    EXPECT_EQ(Finish(), uninterrupted);
}

TEST_F(ResumeTest, AKilledAppResumesAfterTheLastFinishedTrick) {
    Deal();
    ASSERT_TRUE(PlayIntoTheSecondRound(9));
    const int tricksDone = static_cast<int>(Game().GetTable().Tricks().size());
    const PlayerSeatType leader = Game().GetTable().CurrentTrick().LeadingSeat();
    int cardsInHands = 0;
    for (const auto& player : Game().Players()) cardsInHands += player.Hand().Count();
    // Cards on the table are counted with the hands because the resumed trick starts over and they
    // go back to their owners. After nine plays that is 43 in hand and 1 on the table, 44 in all.
    cardsInHands += Game().GetTable().CurrentTrick().PlayedCards().Count();
    Kill();

    OpenScene();
    EXPECT_EQ(Game().GetRoundIndex(), 1);
    EXPECT_EQ(static_cast<int>(Game().GetTable().Tricks().size()), tricksDone);
    EXPECT_EQ(Game().GetTable().CurrentTrick().PlayedCards().Count(), 0) << "the trick in play starts over";
    // With its trick restarted, the turn belongs to the seat that led it, whoever was next before
    // the kill.
    EXPECT_EQ(Game().CurrentPlayerSeat(), leader);
    int resumedCards = 0;
    for (const auto& player : Game().Players()) resumedCards += player.Hand().Count();
    EXPECT_EQ(resumedCards, cardsInHands);
    EXPECT_TRUE(PlayToEnd());
}

TEST_F(ResumeTest, AKilledAppResumesAtTheEndOfTheLastFinishedRound) {
    Deal();
    // The empty queue ensures that the steps belonging to the end of the round have run before the
    // app is killed.
    ASSERT_TRUE(PlayUntil([&] { return Game().RoundFinished() && !Tasks().IsFurtherTask(); }));
    const auto totals = Game().Score().GetScoreData(PlayerSeatType::South).Total;
    Kill();

    OpenScene();
    EXPECT_TRUE(Game().RoundFinished());
    // One finished score shows that the round was neither lost nor counted a second time on
    // resuming.
    EXPECT_EQ(Game().FinishedRoundScores().size(), 1u);
    EXPECT_EQ(Game().Score().GetScoreData(PlayerSeatType::South).Total, totals);
}

}  // namespace

namespace {

// Adds nothing to the fixture; it gives the option test a suite name of its own.
class SlowOptionTest : public ResumeTest {};

// Both ways of beginning a game take the player's slow-animation option for the table.
TEST_F(SlowOptionTest, ANewGameAndAResumedGameTakeTheSlowOption) {
    Deal();
    GameData::Instance()->State->SlowCardAnimation = true;
    // The flag is static, so it is first set to the opposite of the option. A start that ignored
    // the option would leave it wrong and fail.
    GameAnim::IsSlowMode = false;
    Controller().StartGameImmediately();
    EXPECT_TRUE(GameAnim::IsSlowMode);

    // A new game is not in the record from the beginning, so play goes on until it is; otherwise
    // the next scene would deal instead of resuming.
    ASSERT_TRUE(PlayUntil([] { return GameData::Instance()->State->IsSavedGame(); }));
    // Changed before the pause, so the new value is stored together with the game.
    GameData::Instance()->State->SlowCardAnimation = false;
    Pause();
    Kill();
    // The static flag outlives the kill, so it is again set against the stored option before the
    // scene opens.
    GameAnim::IsSlowMode = true;
    OpenScene();
    ASSERT_TRUE(GameData::Instance()->State->IsSavedGame());
    EXPECT_FALSE(GameAnim::IsSlowMode);
}

}  // namespace
