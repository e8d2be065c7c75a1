/*
 * Checks how records, strings and numbers travel through the preference store and back, and when
 * they reach the disk. DataCache keeps texts as Base64 and records their keys in a list stored
 * under its own preference key, while ints and longs bypass both. Tests compare the raw preference
 * text with what the loaders return. Restart stands for a new run that sees only flushed data, so
 * the tests tell a write in memory from one on disk. The lite store is held to different rules: it
 * flushes at once and keeps no key list.
 */
#include <gtest/gtest.h>

#include <map>

#include "StoreFixture.h"
#include "Tarrow/Data/DataCacheIntMigrator.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Data/DataCacheSaver.h"
#include "engine/GameObject.h"

using Tarrow::DataCache;
using Tarrow::DataCacheLite;

namespace {

// The defaults differ from zero and from empty text, so a test can tell a member that was absent
// from the JSON from one that was read as zero.
struct Settings {
    int Volume = 5;
    std::string Name = "default";
    std::vector<int> Marks;
};

}  // namespace

// The order of the fields here is the order in the written JSON, which the tests compare as exact
// text. The specialisation must stand before the first use of Settings with the store's templates.
template <>
struct Tarrow::JsonContract<Settings> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Volume", &Settings::Volume), JsonField("Name", &Settings::Name),
                               JsonField("Marks", &Settings::Marks));
    }
};

class DataCacheTest : public StoreFixture {};

TEST_F(DataCacheTest, StoresBase64OfCompactJsonAndListsTheKeyOnce) {
    DataCache::SaveString("k", "v");
    EXPECT_EQ(Prefs().GetString("k"), "dg==");
    EXPECT_EQ(Prefs().GetString("data_cache_keylist"), "eyJJZHMiOlsiayJdfQ==");  // {"Ids":["k"]}

    DataCache::SaveData("settings", Settings{7, "Zoë", {1}});
    EXPECT_EQ(DataCache::DecodeBase64(Prefs().GetString("settings")),
              R"({"Volume":7,"Name":"Zo\u00eb","Marks":[1]})");
    // Saving under a listed key replaces the value and leaves the list alone, so "k" keeps its
    // first place and appears once.
    DataCache::SaveString("k", "again");
    EXPECT_EQ(DataCache::GetIdsList()->Ids, (std::vector<std::string>{"k", "settings"}));

    auto loaded = DataCache::LoadData<Settings>("settings");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Name, "Zoë");
    EXPECT_EQ(loaded->Marks, std::vector<int>{1});
}

TEST_F(DataCacheTest, EmptyAndMissingTextsReadAsNone) {
    DataCache::SaveString("empty", "");
    EXPECT_EQ(Prefs().GetString("empty"), "");
    // An empty text still occupies its key, so HasData says yes while LoadString gives none.
    // Callers can't tell empty from missing by loading alone.
    EXPECT_TRUE(DataCache::HasData("empty"));
    EXPECT_FALSE(DataCache::LoadString("empty"));
    EXPECT_FALSE(DataCache::LoadString("missing"));
    EXPECT_FALSE(DataCache::LoadData<Settings>("missing"));
    EXPECT_FALSE(DataCache::GetIdsList() && DataCache::GetIdsList()->Contains("missing"));
}

TEST_F(DataCacheTest, IntsAndLongsAreNativeAndUnlisted) {
    DataCache::SaveString("listed", "x");
    const auto listBefore = Prefs().GetString("data_cache_keylist");
    DataCache::SaveInt("count", 42);
    // The value is beyond the range of a 32-bit int, so a long is kept as decimal text, without
    // Base64.
    DataCache::SaveLong("big", -9'000'000'000);
    EXPECT_EQ(Prefs().GetInt("count"), 42);
    EXPECT_EQ(Prefs().GetString("big"), "-9000000000");
    EXPECT_EQ(DataCache::GetLong("big"), -9'000'000'000);
    EXPECT_TRUE(DataCache::HasData("count"));
    // The key exists but holds a number, and the text loader reports none for it instead of
    // converting 42.
    EXPECT_FALSE(DataCache::LoadString("count"));

    // A number with trailing characters is rejected as a whole: "12x" gives 0, not 12. A missing
    // key gives 0 as well.
    Prefs().SetString("big", "12x");
    EXPECT_EQ(DataCache::GetLong("big"), 0);
    EXPECT_EQ(DataCache::GetLong("nothing"), 0);

    DataCache::RemoveData("count");
    EXPECT_FALSE(DataCache::HasData("count"));
    EXPECT_EQ(Prefs().GetString("data_cache_keylist"), listBefore);
}

TEST_F(DataCacheTest, RemoveDeletesTheKeyAndItsListEntry) {
    DataCache::SaveString("a", "1");
    DataCache::SaveString("b", "2");
    DataCache::RemoveData("a");
    EXPECT_FALSE(DataCache::HasData("a"));
    EXPECT_EQ(DataCache::GetIdsList()->Ids, std::vector<std::string>{"b"});

    // Only the list is lost here, and "b" keeps its value. The next save starts a list with its
    // own key and doesn't search the store for older ones.
    Prefs().DeleteKey("data_cache_keylist");
    DataCache::SaveString("c", "3");
    EXPECT_EQ(DataCache::GetIdsList()->Ids, std::vector<std::string>{"c"});
}

TEST_F(DataCacheTest, NullRecordLoadsAsNone) {
    // An empty optional is stored as the JSON text null. The text loader returns those four
    // letters, whereas the record loader treats them as no record.
    DataCache::SaveData("none", std::optional<Settings>());
    EXPECT_EQ(DataCache::LoadString("none"), "null");
    EXPECT_FALSE(DataCache::LoadData<Settings>("none"));
}

TEST_F(DataCacheTest, SnapshotListsEveryRegisteredKeyDecoded) {
    DataCache::SaveData("settings", Settings{});
    DataCache::SaveString("text", "plain");
    // Passing false keeps the key out of the list, and since the snapshot walks the list, this
    // entry doesn't show up in it.
    DataCache::SaveString("unlisted", "x", false);
    const auto snapshot = DataCache::GetSnapshot(false);
    ASSERT_EQ(snapshot.Entries.size(), 2u);
    EXPECT_EQ(snapshot.Entries[0].Id, "settings");
    EXPECT_EQ(snapshot.Entries[0].Data, R"({"Volume":5,"Name":"default","Marks":[]})");
    EXPECT_EQ(snapshot.Entries[1].Data, "plain");
    // Data is carried as a string even when it holds JSON, so the quotes of the inner record are
    // escaped once more.
    EXPECT_EQ(DataCache::GetSnapshotString(),
              R"({"Entries":[{"Id":"settings","Data":"{\"Volume\":5,\"Name\":\"default\",\"Marks\":[]}"},)"
              R"({"Id":"text","Data":"plain"}]})");
}

TEST_F(DataCacheTest, CorruptEntriesRaiseAndStayUntouched) {
    // Each entry fails at a later stage than the one before: decoding the Base64, parsing the
    // JSON, then fitting a text into the int member.
    const std::map<std::string, std::string> corrupt = {
        {"not base64", "%%%"},
        {"truncated json", DataCache::EncodeBase64(R"({"Volume":7,"Na)")},
        {"wrong member type", DataCache::EncodeBase64(R"({"Volume":"loud"})")},
    };
    for (const auto& [what, stored] : corrupt) {
        Prefs().SetString("settings", stored);
        EXPECT_ANY_THROW(DataCache::LoadData<Settings>("settings")) << what;
        // The failed load must leave the stored text as it was, so the damaged data isn't
        // overwritten by defaults.
        EXPECT_EQ(Prefs().GetString("settings"), stored) << what;
    }
}

TEST_F(DataCacheTest, UnreadableKeyListIsLoggedAndStartedAnew) {
    DataCache::SaveString("kept", "value");
    Prefs().SetString("data_cache_keylist", "not a key list");
    // Takes away the lines logged so far, so the count below covers only what the save reports.
    log_.Take();

    EXPECT_NO_THROW(DataCache::SaveString("new", "x"));
    // The new list no longer knows "kept", yet its value can still be loaded because loading goes
    // by the key and not by the list.
    EXPECT_EQ(DataCache::GetIdsList()->Ids, std::vector<std::string>{"new"});
    EXPECT_EQ(DataCache::LoadString("kept"), "value");
    auto lines = log_.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Level, Platform::LogLevel::Error);

    // This text decodes as Base64 but fails as JSON, which covers the second way a list can be
    // unreadable. Removal still deletes the value and writes a fresh, empty list.
    Prefs().SetString("data_cache_keylist", "bm90IGpzb24=");  // "not json"
    EXPECT_NO_THROW(DataCache::RemoveData("kept"));
    EXPECT_FALSE(DataCache::HasData("kept"));
    EXPECT_EQ(Prefs().GetString("data_cache_keylist"), "eyJJZHMiOltdfQ==");  // {"Ids":[]}
}

TEST_F(DataCacheTest, WritesReachTheDiskOnFocusLossAndOnQuit) {
    DataCache::SaveString("consent", "given");
    ASSERT_NE(Tarrow::DataCacheSaver::Instance(), nullptr);
    // The saver lives on a hidden object that ordinary searches by name or by type don't find. It
    // can be reached only through its Instance.
    auto& saver = Tarrow::DataCacheSaver::Instance()->Owner();
    EXPECT_TRUE(saver.IsHidden());
    EXPECT_EQ(World().Find(Tarrow::DataCacheSaver::kObjectName), nullptr);
    EXPECT_EQ(World().FindObjectOfType<Tarrow::DataCacheSaver>(), nullptr);
    Restart();
    EXPECT_FALSE(DataCache::HasData("consent"));  // never flushed

    DataCache::SaveString("consent", "given");
    // The event is only posted here, and the following Frame delivers it. The flush must happen
    // within that frame, since Restart drops whatever isn't on disk.
    World().PostAppEvent(Engine::AppEvent::FocusLost);
    Frame();
    Restart();
    EXPECT_EQ(DataCache::LoadString("consent"), "given");

    DataCache::SaveString("consent", "withdrawn");
    World().Quit();
    Frame();
    Restart();
    EXPECT_EQ(DataCache::LoadString("consent"), "withdrawn");
}

TEST_F(DataCacheTest, IntMigrationRunsOnce) {
    // Three starting states: a number with blanks around it is converted to the int 1, a text that
    // isn't a number stays as it is, and a native int is left alone.
    Prefs().SetString("consent3_terms", " 1 ");
    Prefs().SetString("targeted_ads", "yes");
    Prefs().SetInt("notifications_endround_events", 3);
    Tarrow::DataCacheIntMigrator::MigrateData();
    EXPECT_EQ(Prefs().GetInt("consent3_terms"), 1);
    EXPECT_EQ(Prefs().GetString("targeted_ads"), "yes");
    EXPECT_EQ(Prefs().GetInt("notifications_endround_events"), 3);
    EXPECT_EQ(Prefs().GetInt("DataCacheIntLongMigration"), 1);

    // The marker written by the first run makes the second one do nothing, so even a convertible
    // "2" stays a string.
    Prefs().SetString("consent3_terms", "2");
    Tarrow::DataCacheIntMigrator::MigrateData();
    EXPECT_EQ(Prefs().GetString("consent3_terms"), "2");
}

TEST_F(DataCacheTest, LiteStoreFlushesEveryWrite) {
    DataCacheLite::SaveData("lite", Settings{3, "x", {}});
    EXPECT_EQ(DataCacheLite::DecodeBase64(Prefs().GetString("lite")),
              R"({"Volume":3,"Name":"x","Marks":[]})");
    // No focus loss, quit or frame comes between the write and the restart, so the value survives
    // only because the write itself was flushed.
    Restart();
    auto loaded = DataCacheLite::LoadData<Settings>("lite");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Volume, 3);
    EXPECT_FALSE(DataCache::GetIdsList());

    DataCacheLite::RemoveData("lite");
    Restart();
    EXPECT_FALSE(DataCacheLite::HasData("lite"));
    // A missing key gives an empty string here, where DataCache gives none.
    EXPECT_EQ(DataCacheLite::LoadString("lite"), "");
    EXPECT_FALSE(DataCacheLite::LoadData<Settings>("lite"));
    // Members absent from the JSON keep the defaults of the struct, so Volume is 5.
    auto partial = DataCacheLite::Deserialize<Settings>(std::string(R"({"Name":"only"})"));
    EXPECT_EQ(partial->Volume, 5);
}
