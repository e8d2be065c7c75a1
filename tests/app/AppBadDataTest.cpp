// Damaged and hostile stored item data in the app the person runs: every start reaches the table and
// the player's items survive.
#include <gmock/gmock.h>

#include <functional>

#include <nlohmann/json.hpp>

#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Data/DataCacheLite.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Store/Store.h"
#include "platform/Base64.h"
#include "platform/DataFolders.h"
#include "platform/PreferenceStore.h"

namespace {

using Tarrow::Modules::DataCloud::DataCloud;
using Tarrow::Modules::Inventory::Inventory;

// A first run that holds 500 coins and is then killed, leaving its records on disk.
int FirstRunWith500Coins(const TempFolder& data) {
    HeartsApp::App app(AppDriver::SetupFor(data));
    EXPECT_TRUE(AppDriver::OpenTable(app));
    Inventory* inventory = Inventory::Instance();
    inventory->AddItem("item_coin", 500 - inventory->GetItemsCount("item_coin"));
    const int undo = inventory->GetItemsCount("item_undo");
    AppDriver::PastStartUpChecks(app);
    return undo;
}

// The stored records between two runs, as a tester with the preference file would change them.
class StoredRecords {
public:
    explicit StoredRecords(const TempFolder& data)
        : prefs_(Platform::DataFolders::UnderRoot(data.Path()).PreferencesPath()) {}
    ~StoredRecords() { prefs_.Save(); }
    nlohmann::json Get(const std::string& key) {
        return nlohmann::json::parse(Platform::Base64::DecodeToString(prefs_.GetString(key)));
    }
    void Set(const std::string& key, const nlohmann::json& value) {
        prefs_.SetString(key, Platform::Base64::Encode(value.dump()));
    }
    void SetText(const std::string& key, const std::string& text) {
        prefs_.SetString(key, Platform::Base64::Encode(text));
    }
    // The data cloud's cached copy of the inventory and its revision.
    nlohmann::json* CachedInventory(nlohmann::json& cache) {
        for (auto& entry : cache["CloudContent"])
            if (entry["Id"] == Inventory::DataKey) return &entry;
        return nullptr;
    }

private:
    Platform::PreferenceStore prefs_;
};

// Between two runs: `edit` gets the stored records and the cached inventory entry, written back after.
void EditStored(const TempFolder& data, const std::function<void(StoredRecords&, nlohmann::json&)>& edit) {
    StoredRecords records(data);
    auto cache = records.Get(DataCloud::CacheSaveKey);
    auto* cached = records.CachedInventory(cache);
    ASSERT_NE(cached, nullptr);
    edit(records, *cached);
    records.Set(DataCloud::CacheSaveKey, cache);
}

// A device record under the inventory's key naming another id, newer than the cache: each start once
// ended in a stack overflow.
TEST(AppBadDataTest, ARecordNamingAnotherIdNeitherStopsTheStartNorCostsTheItems) {
    LogCapture log;
    TempFolder data;
    FirstRunWith500Coins(data);
    EditStored(data, [](StoredRecords& records, nlohmann::json& cached) {
        const nlohmann::json foreign{{"Id", "other"}, {"Data", "{}"}, {"Revision", cached["Revision"].get<int>() + 4}};
        records.SetText(Inventory::DataKey, Platform::Base64::Encode(foreign.dump()));
    });
    HeartsApp::App again(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(again));
    again.Step(1.0);
    EXPECT_EQ(Inventory::Instance()->GetItemsCount("item_coin"), 500);
    AppDriver::PastStartUpChecks(again);
    again.Quit();
}

// One count of 3.7 in the cached copy once threw the inventory away and granted the initial items anew.
TEST(AppBadDataTest, ABadItemEntryDoesNotWipeTheInventory) {
    LogCapture log;
    TempFolder data;
    const int undo = FirstRunWith500Coins(data);
    EditStored(data, [](StoredRecords&, nlohmann::json& cached) {
        auto record = nlohmann::json::parse(cached["Data"].get<std::string>());
        for (auto& item : record["Items"])
            if (item["ItemId"] == "item_coin") item["Count"] = 3.7;
        cached["Data"] = record.dump();
    });
    HeartsApp::App again(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(again));
    Inventory* inventory = Inventory::Instance();
    EXPECT_EQ(inventory->GetItemsCount("item_coin"), 500) << "from the device's own copy";
    EXPECT_EQ(inventory->GetItemsCount("item_undo"), undo) << "no second initial grant";
    AppDriver::PastStartUpChecks(again);
    again.Quit();
}

// The purchase reaches the disk as one change: the record is written once and a kill right after keeps both.
TEST(AppBadDataTest, APurchaseIsSavedOnce) {
    LogCapture log;
    TempFolder data;
    const int undo = FirstRunWith500Coins(data);
    {
        HeartsApp::App app(AppDriver::SetupFor(data));
        ASSERT_TRUE(AppDriver::OpenTable(app));
        const auto revision = [] {
            for (const auto& entry : DataCloud::Instance()->Cache().CloudContent)
                if (entry.Id == Inventory::DataKey) return entry.Revision;
            return -1;
        };
        const int before = revision();
        ASSERT_NE(Tarrow::Modules::Store::Store::Instance(), nullptr);
        ASSERT_TRUE(Tarrow::Modules::Store::Store::Instance()->Purchase({"item_undo", 2, 40}));
        EXPECT_EQ(revision(), before + 1);
        // Killed: no quit.
    }
    HeartsApp::App again(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(again));
    EXPECT_EQ(Inventory::Instance()->GetItemsCount("item_coin"), 460);
    EXPECT_GE(Inventory::Instance()->GetItemsCount("item_undo"), undo + 2);
    AppDriver::PastStartUpChecks(again);
    again.Quit();
}

}  // namespace
