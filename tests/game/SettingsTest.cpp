/*
 * Checks how the settings record is created, loaded, saved and recovered, and how two questions
 * about earlier use are answered from stored keys. A test that needs a stored record writes it
 * first, because the component loads while it is being added. Setters change only the record in
 * memory; it reaches storage on focus loss, on destruction or through an explicit Save. App events
 * and destruction are followed by a Frame before storage is read again.
 */
#include "game/record/Settings.h"

#include <gmock/gmock.h>

#include "LogSearch.h"
#include "StoreFixture.h"
#include "Tarrow/Data/DataCache.h"
#include "game/record/AppProperties.h"
#include "game/record/StoredRecordBackup.h"

using namespace Hearts;
using Tarrow::DataCache;

namespace {

constexpr std::string_view kKey = Settings::PlayerPrefsKey;

class SettingsTest : public StoreFixture {
protected:
    Settings& Make() { return World().CreateObject("Settings").AddComponent<Settings>(); }
    // Gives "none" when nothing is stored, so a missing record shows up as a failed comparison and
    // not as a read of an empty optional.
    std::string Stored() { return DataCache::LoadString(kKey).value_or("none"); }
};

TEST_F(SettingsTest, FirstRunCreatesTheDefaultRecordAndSavesItAtOnce) {
    Settings& settings = Make();
    EXPECT_EQ(settings.data, SettingsData());
    EXPECT_TRUE(settings.IsFirstSession());
    EXPECT_TRUE(settings.IsSound());
    // The whole text is compared, so a renamed, reordered or added member fails here; such a
    // change also affects records already stored.
    EXPECT_EQ(
        Stored(),
        R"({"IsFirstSession":true,"IsSound":true,"HasShownUndoTutorial":false,"HasShownFreePrizeTutorial":false,)"
        R"("SkippedFirstRewardedVideo":false,"HasShownThemesTutorial":false,)"
        R"("HasGivenFreeRewardForThemesTutorial":false,"FinishedRoundsForThemesTutorial":0,)"
        R"("HasFinishedFirstRound":false})");
    EXPECT_TRUE(DataCache::GetIdsList()->Contains(kKey));
}

TEST_F(SettingsTest, StoredRecordLoadsWithoutASaveAndChangesReachStorageOnFocusLoss) {
    // Only two of the nine members are present; the others must fall back to their defaults.
    DataCache::SaveString(kKey, R"({"IsSound":false,"FinishedRoundsForThemesTutorial":2})");
    Settings& settings = Make();
    EXPECT_FALSE(settings.IsSound());
    EXPECT_EQ(settings.FinishedRoundsForThemesTutorial(), 2);
    EXPECT_TRUE(settings.IsFirstSession());  // missing: default
    // A save during the load would have written all nine members, so the unchanged short text
    // proves there was none.
    EXPECT_EQ(Stored(), R"({"IsSound":false,"FinishedRoundsForThemesTutorial":2})");
    settings.SetIsSound(true);
    // Gaining focus is the counter-check: the changed value must stay out of storage until focus
    // is lost.
    World().PostAppEvent(Engine::AppEvent::FocusGained);
    Frame();
    EXPECT_THAT(Stored(), ::testing::HasSubstr(R"("IsSound":false)"));
    World().PostAppEvent(Engine::AppEvent::FocusLost);
    Frame();
    EXPECT_THAT(Stored(), ::testing::HasSubstr(R"("IsSound":true)"));
    settings.SetHasFinishedFirstRound(true);
    // Destruction is the last chance to save; the closing brace in the expected text pins this
    // member as the final one.
    World().Destroy(settings.Owner());
    Frame();
    EXPECT_THAT(Stored(), ::testing::HasSubstr(R"("HasFinishedFirstRound":true})"));
}

TEST_F(SettingsTest, OlderSnakeCaseRecordIsReadAndWrittenBackUnderTheMemberNames) {
    // Old and new spellings are mixed in one record, so the reader has to accept either one member
    // by member.
    DataCache::SaveString(
        kKey, R"({"is_sound":false,"has_shown_undo_tutorial":true,"HasShownThemesTutorial":true})");
    Settings& settings = Make();
    EXPECT_FALSE(settings.IsSound());
    EXPECT_TRUE(settings.HasShownUndoTutorial());
    EXPECT_TRUE(settings.HasShownThemesTutorial());
    settings.Save();
    EXPECT_THAT(Stored(), ::testing::HasSubstr(R"("IsSound":false,"HasShownUndoTutorial":true)"));
    EXPECT_THAT(Stored(), ::testing::Not(::testing::HasSubstr("is_sound")));
}

TEST_F(SettingsTest, UnreadableRecordIsKeptAsideAndReplacedByASavedDefault) {
    // The texts fail at different stages: "%%%" is not Base64, the second is valid JSON with a
    // string where a bool belongs, and the third is cut-off JSON.
    for (std::string raw : {std::string("%%%"), DataCache::EncodeBase64(R"({"IsSound":"yes"})"),
                            DataCache::EncodeBase64("{")}) {
        // Written past DataCache, so the Base64 step is applied by hand just where the text should
        // get through it.
        Prefs().SetString(kKey, raw);
        Settings& settings = Make();
        EXPECT_EQ(settings.data, SettingsData());
        // The backup holds the stored text as it was, before any decoding, so nothing is lost when
        // the default replaces it.
        EXPECT_EQ(Prefs().GetString(StoredRecordBackup::BackupKey(kKey)), raw);
        EXPECT_EQ(DataCache::LoadData<SettingsData>(kKey), SettingsData());
        EXPECT_TRUE(Logged(log_, Platform::LogLevel::Error, "\"settings\" cannot be read"));
        // Destroying the component saves its record, so that must be over before the next pass
        // writes its own text under the same key.
        World().Destroy(settings.Owner());
        Frame();
    }
}

TEST_F(SettingsTest, DebugJsonIsTheIndentedRecord) {
    Settings& settings = Make();
    EXPECT_THAT(settings.GetDataJson(),
                ::testing::HasSubstr("{\n  \"IsFirstSession\": true,\n  \"IsSound\": true,"));
}

using AppPropertiesTest = StoreFixture;

// Asking changes the answer: the first call to IsSecondInstallationUser stores "true" under the
// new-user key, and the next call finds it.
TEST_F(AppPropertiesTest, FreshInstallationAnswersFalseOnceThenTrue) {
    EXPECT_FALSE(AppProperties::HasCustomEventData());
    EXPECT_FALSE(AppProperties::IsSecondInstallationUser());
    EXPECT_EQ(DataCache::LoadString(AppProperties::NewUserKeyProperty), "true");
    EXPECT_TRUE(DataCache::GetIdsList()->Contains(AppProperties::NewUserKeyProperty));
    EXPECT_TRUE(AppProperties::IsSecondInstallationUser());
}

TEST_F(AppPropertiesTest, EngagementRecordWithPlayTimeCountsAsEarlierUse) {
    const std::string key(AppProperties::CustomEventDataKey);
    // Started games alone are not enough; adding 40 seconds of play is what turns the answer to
    // true.
    DataCache::SaveString(key, R"({"Events":{"StartGame":3}})");
    EXPECT_FALSE(AppProperties::HasCustomEventData());
    DataCache::SaveString(key, R"({"Events":{"StartGame":3,"SecondsPlayed":40}})");
    EXPECT_TRUE(AppProperties::HasCustomEventData());
    EXPECT_TRUE(AppProperties::IsSecondInstallationUser());
    // An unreadable record counts as no earlier use and must not throw.
    Prefs().SetString(key, "broken");
    EXPECT_FALSE(AppProperties::HasCustomEventData());
}

}  // namespace
