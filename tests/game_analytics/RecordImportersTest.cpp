/*
 * Runs the importers for game state, statistics and settings against a faked old key store and
 * checks what reaches the new records. An importer writes into the record it was constructed with,
 * while the store is shared by all of them and is reset when one is constructed; a test therefore
 * makes the importer first and then supplies data through Use. The first flag of Migrate erases
 * the old keys, the second forces a run that would otherwise be skipped. A finished run leaves a
 * done key in the data cache, and a value that cannot be used does not stop the keys after it.
 */
#include <gmock/gmock.h>

#include <limits>

#include "IosImportFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Native/NotImplementedException.h"
#include "game_analytics/GameSettingsMigrator.h"
#include "game_analytics/GameStateMigrator.h"
#include "game_analytics/GameStateUtils.h"
#include "game_analytics/GameStatisticsMigrator.h"

using namespace Hearts;
using HeartsLogic::PlayerSeatType;
using Platform::LogLevel;
using Tarrow::DataCache;
using ::testing::ElementsAre;
using Data = MockiOSPrefsSystem::Data;

namespace {

class RecordImportersTest : public IosImportFixture {
protected:
    // The theme and seat names are ones that the importers would not produce from the data used
    // here, so a kept value can be told from an imported one. The goal of 100 is the third entry
    // in the config.
    RecordImportersTest() {
        state_.BackgroundItem = "default_background";
        state_.CardBackItem = "default_back";
        state_.CardFaceItem = "default_face";
        state_.GoalScore = 100;
        for (auto seat : {PlayerSeatType::South, PlayerSeatType::West, PlayerSeatType::North, PlayerSeatType::East})
            state_.SetPlayerName(seat, "seat " + std::to_string(static_cast<int>(seat)));
    }

    GameState state_;
    GameConfig config_;  // goal scores 50, 75, 100, 150
};

TEST_F(RecordImportersTest, ConstructingAnImporterOffIosLeavesNoStore) {
    // A store is set beforehand to show that the constructor takes it away.
    ABaseIosMigrator::PreferencesSystem = std::make_shared<MockiOSPrefsSystem>();
    GameStatisticsMigrator importer(state_.Statistics);
    EXPECT_EQ(ABaseIosMigrator::PreferencesSystem, nullptr);
    EXPECT_FALSE(importer.HasData());
    // With no data and no force the run is skipped and no done key is written, so a later run
    // remains possible.
    importer.Migrate(false, false);
    EXPECT_FALSE(importer.HasMigrated());
    // Forced, it reads nothing and writes only the done key.
    importer.Migrate(false, true);
    EXPECT_EQ(state_.Statistics, GameStateStatistics());
    EXPECT_EQ(DataCache::GetInt(GameStatisticsMigrator::MigrationKeyValue), 1);
}

TEST_F(RecordImportersTest, GameStateTakesEveryOldOptionNameAndThemeOnceAndLogsEachKey) {
    GameStateMigrator importer(state_, config_);
    // Background 20 and card back 13 are the highest indexes their tables take, since a later test
    // has 21 and 14 refused.
    Use(importer, Data{.Integers = {{"hIntPrefBackgroundKey", 20}, {"hIntPrefCardFaceKey", 2},
                                    {"hIntPrefCardBackKey", 13}, {"hIntPrefMatchScoreKey", 2}},
                       .Strings = {{"hIntBPN", "Ann"}, {"hIntLPN", ""}, {"hIntTPN", "Tom"}, {"hIntRPN", "Eve"}},
                       .Booleans = {{"hIntPrefJackDiamondsKey", true}, {"hIntPrefSTMKey", true},
                                    {"cljvnfvu4444", true}, {"f66534ncncss", true}}});
    ASSERT_TRUE(importer.HasData());
    importer.Migrate(false, false);

    EXPECT_EQ(state_.BackgroundItem, "item_background_skintone");
    EXPECT_EQ(state_.CardFaceItem, "item_cardface_group3");
    EXPECT_EQ(state_.CardBackItem, "item_cardback_set02_06");
    // The old value 2 points to index 3 of 50, 75, 100 and 150.
    EXPECT_EQ(state_.GoalScore, 150);
    EXPECT_TRUE(state_.JackOfDiamonds && state_.ShootTheMoon && state_.ConfirmCardSelection &&
                state_.SlowCardAnimation);
    EXPECT_EQ(state_.GetPlayerName(PlayerSeatType::South), "Ann");
    EXPECT_EQ(state_.GetPlayerName(PlayerSeatType::West), "");  // the empty text is a name too
    EXPECT_EQ(state_.GetPlayerName(PlayerSeatType::North), "Tom");
    EXPECT_EQ(state_.GetPlayerName(PlayerSeatType::East), "Eve");
    EXPECT_TRUE(importer.HasMigrated());
    EXPECT_EQ(DataCache::GetInt("ios_gamestate_migrated"), 1);
    const auto lines = Lines();
    // One opening line and one for each of twelve keys: four numbers, four switches and four
    // names. The names come last, which puts hIntRPN at index 12.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0], "Will now migrate game state from iOS");
    EXPECT_EQ(lines[1], "hIntPrefBackgroundKey has been migrated successfully");
    EXPECT_EQ(lines[12], "hIntRPN has been migrated successfully");
    // The old keys are left in place.
    EXPECT_TRUE(store_->HasKey("hIntBPN"));

    // Done: a second run without force changes nothing, a forced one runs again.
    state_.SetPlayerName(PlayerSeatType::South, "Changed");
    importer.Migrate(false, false);
    EXPECT_EQ(state_.GetPlayerName(PlayerSeatType::South), "Changed");
    importer.Migrate(false, true);
    EXPECT_EQ(state_.GetPlayerName(PlayerSeatType::South), "Ann");
    // Removing the done key makes the importer count as not run, although the imported values stay
    // in the record.
    importer.ClearMigrationKey();
    EXPECT_FALSE(importer.HasMigrated());
}

TEST_F(RecordImportersTest, DeleteKeyErasesEachMigratedKeyFromTheOldStore) {
    GameStatisticsMigrator importer(state_.Statistics);
    Use(importer, Data{.Integers = {{"hsGPK", 3}}});
    importer.Migrate(true, false);
    EXPECT_FALSE(store_->HasKey("hsGPK"));
    // For one key the erasing is logged ahead of the success line, and the order is part of the
    // check.
    EXPECT_THAT(Lines(), ElementsAre("Will now migrate game stats from iOS", "hsGPK has been erased successfully",
                                     "hsGPK has been migrated successfully"));
}

TEST_F(RecordImportersTest, ThemeIndexesOutsideTheTablesKeepTheNewRecordsThemes) {
    struct Case {
        int background, face, back;
        const char *expectBackground, *expectFace, *expectBack;
    };
    // The first case takes the first entry of each table, the second lies beyond the end and the
    // third below the start. Outside a table the theme of the record is kept and no first entry is
    // taken, unlike the goal score.
    for (const Case& c : {Case{0, 0, 0, "item_background_green", "item_cardface_group0", "item_cardback_set00_01"},
                          Case{21, 6, 14, "default_background", "default_face", "default_back"},
                          Case{-1, -1, -1, "default_background", "default_face", "default_back"}}) {
        // Each case gets its own copy of the record, so a theme set by one cannot hide a failure
        // in the next. The run is forced because the done key left by the first case would stop
        // the others.
        GameState state = state_;
        GameStateMigrator importer(state, config_);
        Use(importer, Data{.Integers = {{"hIntPrefBackgroundKey", c.background},
                                        {"hIntPrefCardFaceKey", c.face},
                                        {"hIntPrefCardBackKey", c.back}}});
        importer.Migrate(false, true);
        EXPECT_EQ(state.BackgroundItem, c.expectBackground) << c.background;
        EXPECT_EQ(state.CardFaceItem, c.expectFace) << c.face;
        EXPECT_EQ(state.CardBackItem, c.expectBack) << c.back;
    }
    // The converter is also called directly with the smallest int, which must not end up as a
    // valid index.
    EXPECT_EQ(GameStateUtils::ConvertIOSBackgroundIndexToItemId(std::numeric_limits<int>::min()), "");
}

TEST_F(RecordImportersTest, OldMatchScoreIsTheGoalIndexLessOneAndOutOfRangeTakesTheFirst) {
    struct Case {
        int old;
        int goal;
    };
    // The index is the old value plus one. So -1 gives index 0 and 50, 0 gives index 1 and 75, and
    // 2 gives index 3 and 150. An old 3 gives index 4 and -2 gives index -1, both outside the four
    // goals, so they take the first, 50. The smallest int can still be raised by one without
    // overflow and falls under the same rule.
    for (const Case& c : {Case{-1, 50}, Case{0, 75}, Case{2, 150}, Case{3, 50}, Case{-2, 50},
                          Case{std::numeric_limits<int>::min(), 50}}) {
        GameState state = state_;
        GameStateMigrator importer(state, config_);
        Use(importer, Data{.Integers = {{"hIntPrefMatchScoreKey", c.old}}});
        importer.Migrate(false, true);
        EXPECT_EQ(state.GoalScore, c.goal) << c.old;
    }
}

TEST_F(RecordImportersTest, MatchScoreAtTheIntLimitIsLoggedAndSkippedAndTheRestGoesOn) {
    GameStateMigrator importer(state_, config_);
    // One more than the largest int does not fit, and signed overflow is undefined, so this value
    // has to be caught before the sum. It is treated differently from other values out of range:
    // the goal stays at 100 and does not become 50.
    Use(importer, Data{.Integers = {{"hIntPrefMatchScoreKey", std::numeric_limits<int>::max()}},
                       .Strings = {{"hIntRPN", "Eve"}}});
    importer.Migrate(false, false);
    EXPECT_EQ(state_.GoalScore, 100);
    EXPECT_EQ(state_.GetPlayerName(PlayerSeatType::East), "Eve");
    // A refused key does not keep the run from being marked as done, so the key is not tried again
    // without force.
    EXPECT_TRUE(importer.HasMigrated());
    EXPECT_TRUE(Logged(log_, LogLevel::Error, "hIntPrefMatchScoreKey: 2147483647 is no goal score index"));
}

TEST_F(RecordImportersTest, OnlyTheEastNameMakesDataAndRenamesOnlyEast) {
    GameStateMigrator importer(state_, config_);
    // A single name is enough for HasData, even with every number and switch missing.
    Use(importer, Data{.Strings = {{"hIntRPN", "Eve"}}});
    EXPECT_TRUE(importer.HasData());
    // A full copy taken before the run, so the other seats and options can be compared with what
    // they were.
    const GameState before = state_;
    importer.Migrate(false, false);
    EXPECT_EQ(state_.GetPlayerName(PlayerSeatType::East), "Eve");
    for (auto seat : {PlayerSeatType::South, PlayerSeatType::West, PlayerSeatType::North})
        EXPECT_EQ(state_.GetPlayerName(seat), before.GetPlayerName(seat));
    EXPECT_EQ(state_.GoalScore, before.GoalScore);
    EXPECT_EQ(state_.BackgroundItem, before.BackgroundItem);
}

TEST_F(RecordImportersTest, GameStateDiagnosticTextDumpsItsGroupsWithoutTheTwoSwitches) {
    GameStateMigrator importer(state_, config_);
    // One of the two switches left out of the text is set in the store, so its absence there does
    // not come from missing data.
    Use(importer, Data{.Integers = {{"hIntPrefBackgroundKey", 3}},
                       .Strings = {{"hIntBPN", "Ann"}},
                       .Booleans = {{"hIntPrefSTMKey", false}, {"cljvnfvu4444", true}}});
    // Numbers and switches are wrapped in colour tags, while names are printed plain. A switch
    // that is stored as false still counts as present, so it shows HasData True with the value
    // False, and only an absent number or switch shows null.
    const std::string y3 = "<color=#FFFF62FF>3</color>", yFalse = "<color=#FFFF62FF>False</color>";
    EXPECT_EQ(importer.GetStateString(),
              "Has Data: True\n"
              "Was Migrated: False\n"
              "\nint\n"
              "BACKGROUND_KEY-> HasData True, Value: " + y3 + "\n"
              "CARD_FACE_KEY-> HasData False, Value: null\n"
              "CARD_BACK_KEY-> HasData False, Value: null\n"
              "MATCH_FINAL_SCORE_KEY-> HasData False, Value: null\n"
              "\nbool\n"
              "JACK_DIAMONDS_KEY -> HasData False, Value: null\n"
              "SHOOT_MOON_KEY -> HasData True, Value: " + yFalse + "\n"
              "\nstring\n"
              "BOTTOM_PLAYER_NAME_KEY -> HasData True, Value: Ann\n"
              "LEFT_PLAYER_NAME_KEY -> HasData False, Value: \n"
              "TOP_PLAYER_NAME_KEY -> HasData False, Value: \n"
              "RIGHT_PLAYER_NAME_KEY -> HasData False, Value: \n");
}

TEST_F(RecordImportersTest, StatisticsAreAddedTheBestScoreSetAndTheAveragesIgnored) {
    // Starting values other than zero tell adding from setting: 2 games plus 5 old ones give 7,
    // while the best score of 40 is replaced by 12 and not raised to 52.
    state_.Statistics.GamesPlayed = 2;
    state_.Statistics.BestGameScore = 40;
    GameStatisticsMigrator importer(state_.Statistics);
    // The two averages, hsGAS and hsHAS, hold 99, a number that no expected field has, so a value
    // taken from them would show up.
    Use(importer, Data{.Integers = {{"hsGAccS", 300}, {"hsGPK", 5}, {"hsGWK", 3}, {"hsGLK", 2}, {"hsGBS", 12},
                                    {"hsGAS", 99}, {"hsHAccS", 700}, {"hsHPK", 40}, {"hsHAS", 99}, {"hsMS", 1},
                                    {"hsHG", 120}, {"hsQSG", 7}}});
    importer.Migrate(false, false);
    GameStateStatistics expected;
    expected.GamesScoreAccum = 300;
    expected.GamesPlayed = 7;
    expected.GamesWon = 3;
    expected.GamesLost = 2;
    expected.BestGameScore = 12;
    expected.HandsScoreAccum = 700;
    expected.HandsPlayed = 40;
    expected.ShootTheMoon = 1;
    expected.HeartsCollected = 120;
    expected.GaveQueenOfSpades = 7;
    EXPECT_EQ(state_.Statistics, expected);
    EXPECT_EQ(DataCache::GetInt("ios_gamestats_migrated"), 1);
    const std::string text = importer.GetStateString();
    // The old keys were not erased, so the text still reports data after the import, now together
    // with the done mark.
    EXPECT_THAT(text, ::testing::StartsWith("Has Data: True\nWas Migrated: True\n\nint\n"
                                            "GAMES_ACCUMULATED_SCORE_KEY-> HasData True"));
    EXPECT_THAT(text, ::testing::EndsWith("QUEEN_OF_SPADES_GIVEN_KEY-> HasData True, Value: "
                                          "<color=#FFFF62FF>7</color>\n"));
}

TEST_F(RecordImportersTest, AStatisticThatWouldOverflowIsLoggedAndSkipped) {
    state_.Statistics.HeartsCollected = 10;
    GameStatisticsMigrator importer(state_.Statistics);
    // Adding the largest int to 10 does not fit, so the hearts stay at 10 and are not capped. The
    // hands are still imported, as 0 plus 4.
    Use(importer, Data{.Integers = {{"hsHG", std::numeric_limits<int>::max()}, {"hsHPK", 4}}});
    importer.Migrate(false, false);
    EXPECT_EQ(state_.Statistics.HeartsCollected, 10);
    EXPECT_EQ(state_.Statistics.HandsPlayed, 4);
    EXPECT_TRUE(Logged(log_, LogLevel::Error, "hsHG: adding 2147483647 to 10 overflows"));
}

TEST_F(RecordImportersTest, SettingsTakeTheSoundSwitchAndHaveNoDiagnosticText) {
    SettingsData settings;
    GameSettingsMigrator importer(settings);
    // This importer has no diagnostic text and throws instead, here even before it has been given
    // a store.
    EXPECT_THROW(importer.GetStateString(), Tarrow::NotImplementedException);
    Use(importer, Data{.Booleans = {{"hIntPrefSoundKey", false}}});
    ASSERT_TRUE(importer.HasData());
    importer.Migrate(false, false);
    EXPECT_FALSE(settings.IsSound);
    EXPECT_EQ(DataCache::GetInt("ios_settings_migrated"), 1);
    EXPECT_EQ(Lines().front(), "Will now migrate settings from iOS");
}

}  // namespace
