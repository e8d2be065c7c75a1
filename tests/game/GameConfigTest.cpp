/*
 * Checks how the game's configuration is read, from the shipped asset through Load and from inline
 * JSON through Parse, and how its item catalogue answers lookups. Unusable values are replaced by
 * standard ones, whereas an unknown difficulty name raises. Regular and event card backs are read
 * into separate lists, and a lookup finds them only after MergeEventCardBacks has joined the two.
 * Each case builds its own configuration, so none depends on another.
 */
#include "game/record/GameConfig.h"

#include <gmock/gmock.h>

#include "LogSearch.h"

using namespace Hearts;
using ::testing::ElementsAre;

namespace {

TEST(GameConfigTest, ShippedAssetHoldsTheStandardGameAndAFullCatalogue) {
    LogCapture log;
    const GameConfig config = GameConfig::Load(std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json");
    EXPECT_TRUE(log.Take().empty());
    EXPECT_EQ(config.GameStateId, "hearts_game_state");
    EXPECT_THAT(config.GoalScores, ElementsAre(50, 75, 100, 150));
    // The index counts from 0: position 2 of 50, 75, 100, 150 is 100.
    EXPECT_EQ(config.GoalScores[config.DefaulGoalScoreIndex], 100);
    EXPECT_EQ(config.DefaultDifficulty, HeartsBot::BotDifficultyType::Normal);
    const GameConfigItems& items = config.Items;
    EXPECT_NE(items.GetBackground(items.DefaultBackgroundItem), nullptr);
    EXPECT_NE(items.GetCardFace(items.DefaultCardFaceItem), nullptr);
    EXPECT_EQ(items.GetCardBack(items.DefaultCardBackItem), nullptr);  // card backs come with the merge
    // Two fields differ only in the case of their first letter: cardBacks holds the three read
    // from the file, CardBacks stays empty until the merge.
    EXPECT_EQ(items.CardBacks.size(), 0u);
    EXPECT_EQ(items.cardBacks.size(), 3u);
}

// Both entries with the id "a" survive the merge, which gives 3 regular + 1 event = 4, and the
// lookup returns the earlier one, A1.
TEST(GameConfigTest, MergedCardBacksHoldRegularThenEventOnesAndLookupsTakeTheFirstMatch) {
    GameConfig config = GameConfig::Parse(R"({"Items":{
        "CardBacks":[{"ItemId":"a","CardBack":"A1"},{"ItemId":"b","CardBack":"B"},{"ItemId":"a","CardBack":"A2"}],
        "EventCardBacks":[{"ItemId":"e","CardBack":"E"}]}})");
    GameConfigItems& items = config.Items;
    EXPECT_EQ(items.GetCardBack("e"), nullptr);
    items.MergeEventCardBacks();
    ASSERT_NE(items.GetCardBack("e"), nullptr);
    EXPECT_EQ(items.GetCardBack("a")->CardBack, "A1");
    EXPECT_EQ(items.CardBacks.size(), 4u);
    EXPECT_EQ(static_cast<const std::string&>(*items.GetCardBack("b")), "B");
}

// An empty result is not kept, so the first sprite added afterwards is still picked up. Once a
// list has been built it stays as it is: E2, added later, does not appear, and the same object is
// returned.
TEST(GameConfigTest, EventSpritesAreBuiltOnceAndAnEmptyListIsTriedAgain) {
    GameConfigItems items;
    EXPECT_TRUE(items.GetEventSprites().empty());
    items.EventCardBacks.push_back(ItemConfigCardBack{{"e1", ""}, "E1"});
    const auto& first = items.GetEventSprites();
    EXPECT_THAT(first, ElementsAre("E1"));
    items.EventCardBacks.push_back(ItemConfigCardBack{{"e2", ""}, "E2"});
    EXPECT_EQ(&items.GetEventSprites(), &first);
    EXPECT_THAT(items.GetEventSprites(), ElementsAre("E1"));
}

TEST(GameConfigTest, UnreadableOrInconsistentAssetFallsBackWithALoggedError) {
    LogCapture log;
    EXPECT_EQ(GameConfig::Load("/no/such/GameConfig.json").GameStateId, "hearts_game_state");
    EXPECT_TRUE(Logged(log, Platform::LogLevel::Error, "cannot read /no/such/GameConfig.json"));
    const GameConfig odd =
        GameConfig::Parse(R"({"GoalScores":[],"DefaulGoalScoreIndex":7,"GameStateId":""})");
    EXPECT_THAT(odd.GoalScores, ElementsAre(50, 75, 100, 150));
    EXPECT_EQ(odd.GameStateId, "hearts_game_state");
    // Two scores allow only the indexes 0 and 1, so 2 falls back to 0.
    const GameConfig outside = GameConfig::Parse(R"({"GoalScores":[30,60],"DefaulGoalScoreIndex":2})");
    EXPECT_EQ(outside.DefaulGoalScoreIndex, 0);
    // Hard is level 2, so 3 and -1 lie on either side of the known levels; both give Normal and a
    // logged error.
    for (const char* level : {"3", "-1"}) {
        const GameConfig unknown = GameConfig::Parse(std::string(R"({"DefaultDifficulty":)") + level + "}");
        EXPECT_EQ(unknown.DefaultDifficulty, HeartsBot::BotDifficultyType::Normal) << level;
        EXPECT_TRUE(Logged(log, Platform::LogLevel::Error, "difficulty level " + std::string(level)));
    }
    EXPECT_EQ(GameConfig::Parse(R"({"DefaultDifficulty":2})").DefaultDifficulty, HeartsBot::BotDifficultyType::Hard);
    EXPECT_THROW(GameConfig::Parse(R"({"DefaultDifficulty":"Expert"})"), Tarrow::JsonSerializationException);
}

}  // namespace
