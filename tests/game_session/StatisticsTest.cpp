// The per-round counters and the derived figures of the statistics screen.
#include <gmock/gmock.h>

#include "TableFixture.h"
#include "game/Events/IRoundFinish.h"

namespace {

using HeartsLogic::Card;
using HeartsLogic::CardRankType;
using HeartsLogic::CardSuitType;
using HeartsLogic::PlayerSeatType;

class StatisticsTest : public TableFixture {};

// The first fields set up South's round; collected, gave and moons are the expected counters after
// one round end. The case name goes into the failure trace.
struct RoundCase {
    const char* name;
    bool tookQueen, hadQueen, shotTheMoon;
    int hearts, round;
    int collected, gave, moons;
};

// The scene is opened once and each case overwrites South's score data and collected cards, then
// raises the round end by hand, so no trick has to be played.
TEST_F(StatisticsTest, ARoundEndCountsSouthsHeartsQueenAndMoon) {
    OpenScene();
    const RoundCase cases[] = {
        {"kept and took the queen", true, true, false, 0, 13, 1, 0, 0},
        {"passed the queen and another took it", false, true, false, 2, 2, 0, 1, 0},
        {"never had it", false, false, false, 3, 3, 0, 0, 0},
        {"took it without having had it", true, false, false, 1, 14, 1, 0, 0},
        {"shot the moon", true, true, true, 13, 0, 1, 0, 1},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case expects the result of a single event; without this reset HandsPlayed would
        // read 2 in the second case.
        Record().Statistics = {};
        auto& score = Game().Score().GetScoreData(PlayerSeatType::South);
        score = {};
        score.QueenOfSpades = c.tookQueen;
        score.HadQueenOfSpades = c.hadQueen;
        score.ShootTheMoon = c.shotTheMoon;
        score.Round = c.round;
        HeartsLogic::Player& south = SouthPlayer();
        while (south.CollectedCards().Count() > 0) south.RemoveFromCollection(south.CollectedCards()[0]);
        HeartsLogic::Deck taken;
        // Ranks are cast from 0 upward: 3 hearts use the values 0, 1 and 2, and the moon case uses
        // 0 to 12.
        for (int rank = 0; rank < c.hearts; ++rank)
            taken.Add(Card(CardSuitType::Hearts, static_cast<CardRankType>(rank)));
        taken.Add(Card(CardSuitType::Clubs, CardRankType::Rank2));  // not a heart
        south.AddToCollection(taken);

        // The counters are read straight after Emit with no frame in between, so they have to be
        // updated within the call.
        Hearts::GameEventsDispatcher::Instance()->Emit<Hearts::IRoundFinish>(
            [](Hearts::IRoundFinish& l) { l.OnRoundFinish(); });

        const auto& stats = Record().Statistics;
        EXPECT_EQ(stats.HandsPlayed, 1);
        EXPECT_EQ(stats.HandsScoreAccum, c.round);
        // Hearts come from the collected cards, not from the points: the fourth case scores 14
        // with one heart, the moon scores 0 with 13.
        EXPECT_EQ(stats.HeartsCollected, c.hearts);
        EXPECT_EQ(stats.CollectedQueenOfSpades, c.collected);
        // Giving the queen away needs both facts, had and not took; never having had it leaves
        // this at 0.
        EXPECT_EQ(stats.GaveQueenOfSpades, c.gave);
        EXPECT_EQ(stats.ShootTheMoon, c.moons);
    }
}

TEST(StatisticsFigures, FractionsAndAveragesAreZeroUntilSomethingWasPlayed) {
    Hearts::GameStateStatistics stats;
    // An exact comparison also fails on NaN, which 0 / 0 in floating point would give.
    EXPECT_EQ(stats.GetGamesWonPercent(), 0.0f);
    EXPECT_EQ(stats.GetGamesLostPercent(), 0.0f);
    EXPECT_EQ(stats.GetAverageGameScore(), 0.0f);
    EXPECT_EQ(stats.GetAverageHandScore(), 0.0f);

    stats.GamesPlayed = 4;
    stats.GamesWon = 1;
    stats.GamesLost = 3;
    stats.GamesScoreAccum = 250;
    EXPECT_FLOAT_EQ(stats.GetGamesWonPercent(), 0.25f) << "a fraction; the screen shows per cent";
    EXPECT_FLOAT_EQ(stats.GetGamesLostPercent(), 0.75f);
    EXPECT_FLOAT_EQ(stats.GetAverageGameScore(), 62.5f);
    EXPECT_EQ(stats.GetAverageHandScore(), 0.0f) << "no hands counted yet";

    stats.HandsPlayed = 3;
    stats.HandsScoreAccum = -26 + 13;  // the jack of diamonds can make it negative
    // -13 / 3 is about -4.33; an integer division would yield -4 and fail.
    EXPECT_FLOAT_EQ(stats.GetAverageHandScore(), -13.0f / 3);
}

}  // namespace
