/*
 * Checks that a game written by GameData::SerializeState comes back from DeserializeState
 * complete. Seeded bot games are saved and reloaded at each step, compared member by member, and
 * then played on from both copies with equal random sources, so that a difference the comparison
 * misses can still surface in later play. Further tests fix the text form itself: key order, enum
 * names, references for shared objects, and what the reader accepts beyond what the writer
 * produces.
 */
#include <gmock/gmock.h>

#include "BotTable.h"
#include "StoreFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "game/record/GameData.h"
#include "platform/Base64.h"
#include "rules/GameLogicAccess.h"

using namespace Hearts;
using HeartsBot::BotDifficultyType;
using HeartsLogic::GameLogic;
using HeartsLogic::RandomSource;
using ::testing::HasSubstr;

namespace {

std::string Save(const GameLogic& game) {
    GameState state;
    // Puts a copy of the game into an otherwise default state, so saving cannot disturb the
    // running game, and two texts can differ only through the logic.
    state.Logic = std::make_shared<GameLogic>(game);
    return GameData::SerializeState(state);
}

// Member by member, through the rules engine's own comparisons; the text comparison alone would trust
// the writer to see everything the reader dropped.
void ExpectSameGame(const GameLogic& a, const GameLogic& b) {
    for (int i = 0; i < HeartsLogic::NumSeats; ++i) {
        const auto& pa = a.Players()[i];
        const auto& pb = b.Players()[i];
        EXPECT_EQ(pa.SeatType(), pb.SeatType());
        EXPECT_EQ(pa.Hand(), pb.Hand());
        EXPECT_EQ(pa.PassCards(), pb.PassCards());
        EXPECT_EQ(pa.PlayCard(), pb.PlayCard());
        EXPECT_EQ(pa.CollectedCards(), pb.CollectedCards());
        EXPECT_EQ(pa.CollectedPointCardsNum(), pb.CollectedPointCardsNum());
    }
    EXPECT_EQ(a.GetTable().Tricks(), b.GetTable().Tricks());
    EXPECT_EQ(a.GetTable().CurrentTrick(), b.GetTable().CurrentTrick());
    EXPECT_EQ(a.FinishedRoundScores(), b.FinishedRoundScores());
    EXPECT_EQ(a.Score(), b.Score());
    // This is about identity, not value: two equal scores may be one object or two. The comparison
    // of Score alone would not notice if the sharing were lost.
    EXPECT_EQ(a.ScoreIsLastFinishedRound(), b.ScoreIsLastFinishedRound());
    EXPECT_EQ(a.PassStep(), b.PassStep());
    EXPECT_EQ(a.CurrentPlayerSeat(), b.CurrentPlayerSeat());
    EXPECT_EQ(a.GameFinished(), b.GameFinished());
    EXPECT_EQ(a.RoundFinished(), b.RoundFinished());
    EXPECT_EQ(a.GoalScore(), b.GoalScore());
    EXPECT_EQ(a.ShootTheMoon(), b.ShootTheMoon());
    EXPECT_EQ(a.JackOfDiamonds(), b.JackOfDiamonds());
    EXPECT_EQ(a.GameWinner(), b.GameWinner());
    EXPECT_EQ(a.TrickWasDoneByAI, b.TrickWasDoneByAI);
}

// A card selected and played by each seat.
constexpr int kStepsOfATrick = 2 * HeartsLogic::NumSeats;

struct SeededGame {
    uint64_t Seed;
    BotDifficultyType Level;
    bool JackOfDiamonds;
};

class GameStateRoundTripTest : public ::testing::TestWithParam<SeededGame> {};

// The callback runs at each step of the live game. Every visit reloads the record and compares it
// at once, then plays a copy of the live game and the reloaded one forward separately.
TEST_P(GameStateRoundTripTest, EverySavePointReloadsToAnEqualGameThatPlaysOnIdentically) {
    const SeededGame param = GetParam();
    RandomSource random(param.Seed);
    GameLogic game;
    game.SetRandomSource(random);
    game.StartGame(100, true, param.JackOfDiamonds);
    int checkpoints = 0, shared = 0;
    BotTable::PlayOn(game, param.Level, [&](GameLogic& live) {
        ++checkpoints;
        // Counts the points where the score is the same object as the last finished round, so the
        // check after the game can prove that this form was really exercised.
        shared += live.ScoreIsLastFinishedRound();
        const std::string text = Save(live);
        GameState loaded = GameData::DeserializeState(text);
        // Inside a lambda an ASSERT leaves only the lambda: the test is marked as failed, but
        // PlayOn goes on to the next step.
        ASSERT_TRUE(loaded.Logic);
        GameLogic& reloaded = *loaded.Logic;
        ExpectSameGame(live, reloaded);
        // True at points 1, 11, 21 and so on, the same points that are played to the end below.
        if (checkpoints % 10 == 1) {
            ASSERT_EQ(Save(reloaded), text);
        }

        // Both play on from here with the same deals and must stay equal: past the next trick from every
        // point, to the end of the game from every tenth (all of them would take seconds).
        GameLogic original = live;
        // The live generator is copied twice in its present state. Both games then get the same
        // future deals, and the live game's own sequence is not advanced by these trials.
        RandomSource originalRandom = random, reloadedRandom = random;
        original.SetRandomSource(originalRandom);
        reloaded.SetRandomSource(reloadedRandom);
        // A negative count lets PlayOn run to the end of the game. Otherwise 8 steps make a whole
        // trick, and one more, 9, carries play past the next trick's end wherever it starts.
        const int steps = checkpoints % 10 == 1 ? -1 : kStepsOfATrick + 1;
        BotTable::PlayOn(original, param.Level, {}, steps);
        BotTable::PlayOn(reloaded, param.Level, {}, steps);
        ExpectSameGame(original, reloaded);
        if (steps < 0) {
            ASSERT_TRUE(reloaded.GameFinished());
        }
    });
    // Guards against a test that passes because the callback was hardly ever called.
    EXPECT_GT(checkpoints, 100);
    EXPECT_GT(shared, 1);  // round ends were among them
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameStateRoundTripTest,
                         ::testing::Values(SeededGame{11, BotDifficultyType::Hard, true},
                                           SeededGame{2024, BotDifficultyType::Normal, false}),
                         [](const ::testing::TestParamInfo<SeededGame>& info) {
                             return "Seed" + std::to_string(info.param.Seed);
                         });

TEST(GameStateFormTest, SharedRoundScoreIsWrittenAsReferenceAndReadBackAsOneObject) {
    RandomSource random(9);
    GameLogic game;
    game.SetRandomSource(random);
    game.StartGame(100, true, false);
    std::optional<std::string> text;
    BotTable::PlayOn(game, BotDifficultyType::Normal, [&](GameLogic& live) {
        // Keeps only the first point at which the score is shared. A finished game is left out, so
        // the text comes from a round end in a game that continues.
        if (!text && live.ScoreIsLastFinishedRound() && !live.GameFinished()) text = Save(live);
    });
    ASSERT_TRUE(text);
    // The finished round carries "$id":"0" after its own members, and Score holds nothing but a
    // reference to it.
    EXPECT_THAT(*text, HasSubstr(R"(}},"$id":"0"}],"Score":{"$ref":"0"},"PassStep")"));
    GameState loaded = GameData::DeserializeState(*text);
    EXPECT_TRUE(loaded.Logic->ScoreIsLastFinishedRound());
    // Equal addresses prove that the reader restored one object, where equal values could also
    // come from two copies.
    EXPECT_EQ(&loaded.Logic->Score(), &loaded.Logic->FinishedRoundScores().back());
}

TEST(GameStateFormTest, RecordIsCompactJsonWithTheRecordKeysInOrderAndEnumsAsNames) {
    GameState state;
    state.BackgroundItem = "item_background_blue";
    state.GoalScore = 75;
    state.Difficulty.Difficulty = BotDifficultyType::Hard;
    state.SetPlayerName(HeartsLogic::PlayerSeatType::South, "Zoë");
    state.SetPlayerName(HeartsLogic::PlayerSeatType::North, "北");
    const std::string text = GameData::SerializeState(state);
    EXPECT_EQ(
        text,
        R"({"logic":null,"statistics":{"games_played":0,"games_won":0,"games_lost":0,"games_score_accum":0,)"
        R"("best_game_score":0,"shoot_the_moon":0,"collected_queen_of_spades":0,"gave_queen_of_spades":0,)"
        R"("hearts_collected":0,"hands_score_accum":0,"hands_played":0},)"
        R"("difficulty":{"difficulty":"Hard","wins":0,"loses":0},)"
        R"("players_names":{"South":"Zo\u00eb","North":"\u5317"},)"
        R"("background_item":"item_background_blue","card_back_item":null,"card_face_item":null,)"
        R"("shoot_the_moon":false,"jack_of_diamonds":false,"goal_score":75,)"
        R"("confirm_card_selection":false,"slow_card_animation":false})");
    GameState loaded = GameData::DeserializeState(text);
    EXPECT_EQ(loaded.GetPlayerName(HeartsLogic::PlayerSeatType::South), "Zoë");
    EXPECT_EQ(loaded.GetPlayerName(HeartsLogic::PlayerSeatType::North), "北");
    EXPECT_EQ(loaded.GetPlayerName(HeartsLogic::PlayerSeatType::West), std::nullopt);
    EXPECT_EQ(loaded.Difficulty.Difficulty, BotDifficultyType::Hard);
    EXPECT_FALSE(loaded.IsSavedGame());
    EXPECT_FALSE(loaded.CardBackItem);
}

// Enums may arrive as numbers, both as a value, 2 for Hard, and as a key, "1" for West. Unknown
// members are skipped, and missing ones keep the value of a new GameState.
TEST(GameStateFormTest, ReaderTakesNumbersForEnumsAndKeepsDefaultsForMissingMembers) {
    GameState loaded = GameData::DeserializeState(
        R"({"difficulty":{"difficulty":2},"players_names":{"1":"West"},"unknown":[1,2],"goal_score":50})");
    EXPECT_EQ(loaded.Difficulty.Difficulty, BotDifficultyType::Hard);
    EXPECT_EQ(loaded.GetPlayerName(HeartsLogic::PlayerSeatType::West), "West");
    EXPECT_EQ(loaded.GoalScore, 50);
    EXPECT_EQ(loaded.Statistics, GameStateStatistics());
    EXPECT_FALSE(loaded.ConfirmCardSelection);
    EXPECT_FALSE(loaded.Logic);
}

}  // namespace
