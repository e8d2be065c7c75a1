/*
 * Checks when new game and settings records try to import values from an old iOS store, and that
 * nothing is taken over on this build. A store with telling values is planted first, then the
 * records are made and, in some tests, their import step is called by hand with a platform flag.
 * The read counter of the store, its pointer and the unchanged records together show whether an
 * import took place.
 */
#include <gmock/gmock.h>

#include "IosImportFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/GameObject.h"
#include "game/record/GameData.h"
#include "game/record/Settings.h"

using namespace Hearts;
using Platform::LogLevel;

namespace {

class IosImportStartTest : public IosImportFixture {
protected:
    // A store full of old values, set before the records are made: an import would replace it.
    void PlantOldStore() {
        // The values differ from those of a new record, with 9 games against 0 and the sound off
        // against on, so an import could not pass unnoticed.
        SetStore(MockiOSPrefsSystem::Data{.Integers = {{"hsGPK", 9}, {"hIntPrefMatchScoreKey", 2}},
                                          .Booleans = {{"hIntPrefSoundKey", false}}});
    }
    // No importer on either record, the old store untouched and unread.
    void ExpectNoImport(const GameData& data, const Settings& settings) {
        EXPECT_EQ(data.GameStateMigrator, nullptr);
        EXPECT_EQ(data.GameStatisticsMigrator, nullptr);
        EXPECT_EQ(settings.SettingsMigrator, nullptr);
        // Making an importer would replace the shared store, so the same pointer shows that none
        // was made, not even one dropped again.
        EXPECT_EQ(ABaseIosMigrator::PreferencesSystem, store_);
        EXPECT_EQ(store_->reads, 0);
        EXPECT_EQ(data.State->Statistics.GamesPlayed, 0);
        EXPECT_TRUE(settings.IsSound());
    }
};

TEST_F(IosImportStartTest, OnThisBuildANewRecordTriesNoImportAndReadsNoOldKey) {
    PlantOldStore();
    GameData& data = World().CreateObject("GameData").AddComponent<GameData>();
    data.InitializeState();
    Settings& settings = World().CreateObject("Settings").AddComponent<Settings>();

    ExpectNoImport(data, settings);
    EXPECT_FALSE(Logged(log_, LogLevel::Info, "Trying to Migrate iOS Data"));
    EXPECT_FALSE(Tarrow::DataCache::HasData("ios_gamestate_migrated"));
}

TEST_F(IosImportStartTest, OffAndroidTheImportersAreMadeForTheNewRecordsAndFindNoStoreHere) {
    PlantOldStore();
    GameData& data = World().CreateObject("GameData").AddComponent<GameData>();
    data.CreateDefaultState();
    const int goal = data.State->GoalScore;
    // The argument says that this is not Android, which runs the import branch by hand on a build
    // that would not enter it by itself.
    data.TryMigrateData(false);
    EXPECT_TRUE(Logged(log_, LogLevel::Info, "Trying to Migrate iOS Data"));
    ASSERT_NE(data.GameStateMigrator, nullptr);
    ASSERT_NE(data.GameStatisticsMigrator, nullptr);
    EXPECT_EQ(data.GameStateMigrator->MigrationKey(), "ios_gamestate_migrated");
    EXPECT_EQ(data.GameStatisticsMigrator->MigrationKey(), "ios_gamestats_migrated");
    // Not an iOS build: the factory gives no store, so nothing is read or marked done.
    EXPECT_EQ(ABaseIosMigrator::PreferencesSystem, nullptr);
    // The fixture keeps its own pointer to the planted store, so the count can be read after the
    // shared pointer was dropped.
    EXPECT_EQ(store_->reads, 0);
    EXPECT_EQ(data.State->GoalScore, goal);
    EXPECT_FALSE(data.GameStateMigrator->HasMigrated());
    // A record made afresh drops the importers of the old one.
    data.CreateDefaultState();
    EXPECT_EQ(data.GameStateMigrator, nullptr);

    Settings& settings = World().CreateObject("Settings").AddComponent<Settings>();
    settings.TryMigrateData(false);
    ASSERT_NE(settings.SettingsMigrator, nullptr);
    EXPECT_EQ(settings.SettingsMigrator->MigrationKey(), "ios_settings_migrated");
    EXPECT_TRUE(settings.IsSound());
}

TEST_F(IosImportStartTest, WithNoImportersGivenANewRecordOffAndroidMakesNoneAndReadsNoOldKey) {
    // Undoes what the fixture's constructor set. The import step then has to pass without
    // importers and leave the planted store in its place.
    Tarrow::ServiceLocator<IRecordImporters>::SetInstance(nullptr);
    PlantOldStore();
    GameData& data = World().CreateObject("GameData").AddComponent<GameData>();
    data.CreateDefaultState();
    data.TryMigrateData(false);
    Settings& settings = World().CreateObject("Settings").AddComponent<Settings>();
    settings.TryMigrateData(false);

    ExpectNoImport(data, settings);
}

}  // namespace
