// The game's service pages (Analytics, Crashlytics, Custom Event Lib, Inventory, Sharing) in a debug
// menu on the manual clock, over the library's modules and the SDK stand-ins.
#include <gtest/gtest.h>

#include <stdexcept>

#include "ServicePagesFixture.h"
#include "Tarrow/CustomEventsDataProvider.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/Modules/CustomEventLib/ICustomEventLibFrameworks.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Inventory/InventoryAdsExtension.h"
#include "Tarrow/Modules/Inventory/InventoryExtension.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Time/TimeProvider.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "debug/AnalyticsDebugMenu.h"
#include "debug/CrashlyticsDebugMenu.h"
#include "debug/GameDebugMenu.h"
#include "debug/InventoryDebugMenu.h"
#include "debug/SharingDebugMenu.h"
#include "game/session/DebugFlipCards.h"
#include "game_analytics/CustomEventLibDebugMenu.h"
#include "platform/MainThreadQueue.h"
#include "platform/android/ShareSheet.h"
#include "platform/sdk/Facebook.h"
#include "platform/sdk/SdkRecorder.h"

using namespace Tarrow;
using Hearts::AnalyticsDebugMenu;

namespace {

// Stands in for the event frameworks: it reports itself ready, accepts what it is given and keeps
// the names in order, so a test can look up what was sent.
class RecordingFrameworks : public CustomEvents::ICustomEventLibFrameworks {
public:
    std::vector<std::string> sent;
    bool AreFrameworksReady() override { return true; }
    bool SendEvent(const std::string& eventName) override {
        sent.push_back(eventName);
        return true;
    }
};

// Status, Initialize, Clear Inventory, Update List and the five add/remove pairs.
constexpr size_t kInventoryFixedRows = 4 + 10;

class GameServicePagesTest : public ServicePagesFixture {
protected:
    // The Firebase events of that name (or of that name's start, with a trailing '*') so far.
    static size_t FirebaseEvents(const std::string& name) {
        // A trailing '*' asks for a prefix match: "qv_theme_*" counts names that start with
        // "qv_theme_", while "qv_game" without it leaves out "qv_game_mode". The name must not be
        // empty, since its last character is read.
        const bool prefix = name.back() == '*';
        const std::string stem = prefix ? name.substr(0, name.size() - 1) : name;
        size_t count = 0;
        for (const auto& call : Platform::Sdk::SdkRecorder::Instance().Calls("firebase_analytics", "LogEvent")) {
            // The recorded arguments are variants, so a call whose first argument is not a string
            // is skipped.
            const auto* text = std::get_if<std::string>(&call.Arguments.at(0));
            if (text && (prefix ? text->rfind(stem, 0) == 0 : *text == stem)) ++count;
        }
        return count;
    }

};

TEST_F(GameServicePagesTest, TheAnalyticsTestFiresEveryCombinationAndEndsDone) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AnalyticsDebugMenu>(menu);
    ASSERT_EQ(page.Rows().size(), 5u);
    EXPECT_EQ(Refreshed(Text(page, "Status")), DebugColorHelper::Yellow("Not Ready"));
    Button(page, "Test Common Events").Click();
    // The press only starts the test; it goes on over later frames, so the clock is run until the
    // page reports the end.
    ASSERT_TRUE(RunUntil([&] { return page.CurrentStatus() == AnalyticsDebugMenu::Status::Done; }));
    EXPECT_TRUE(page.Initialized());
    // One event per combination: ads 5 kinds x 4 events x 6 screens x 1 mode, 6 screens, themes 3 x 3,
    // games 4 events x 10 scores, modes 1 x 4 x 10, purchases 1 item x 4 events, 1 item used.
    const std::pair<const char*, size_t> expected[] = {{"qv_ads", 120}, {"qv_screen_show", 6}, {"qv_theme_*", 9},
                                                       {"qv_game", 40}, {"qv_game_mode", 40}, {"qv_iap", 4},
                                                       {"qv_item_use", 1}};
    for (const auto& [name, count] : expected) EXPECT_EQ(FirebaseEvents(name), count) << name;
    EXPECT_EQ(Refreshed(Text(page, "Testing Status")), "Done " + DebugColorHelper::Green("Inited"));
    EXPECT_NE(Text(page, "Providers").ValueText->GetText().find("FirebaseProvider"), std::string::npos);

    // A second run goes straight to the events: nothing is initialised or cleared again.
    AnalyticsSystem::Data::Get().LaunchNumber = 7;
    Button(page, "Test Common Events").Click();
    ASSERT_TRUE(RunUntil([&] { return page.CurrentStatus() == AnalyticsDebugMenu::Status::Done; }));
    // The 7 is a marker: had the second run cleared the record, the number would have been lost.
    EXPECT_EQ(AnalyticsSystem::Data::Get().LaunchNumber, 7);
    // The same record is cleared by its own button, which sets the launch number to 0 and marks a
    // first launch again.
    Button(page, "Clear Data").Click();
    EXPECT_EQ(AnalyticsSystem::Data::Get().LaunchNumber, 0);
    EXPECT_TRUE(AnalyticsSystem::Data::Get().FirstLaunch);
}

TEST_F(GameServicePagesTest, AProviderThatFailsToStartEndsTheTestInInitializingError) {
    // The failure is scripted before the page exists, so the provider meets it at its first start.
    Platform::Sdk::Facebook::Instance().Script("Init", {.FailAnswer = true});
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AnalyticsDebugMenu>(menu);
    Button(page, "Test Common Events").Click();
    ASSERT_TRUE(RunUntil([&] { return page.CurrentStatus() == AnalyticsDebugMenu::Status::InitializingError; }));
    EXPECT_TRUE(page.Initialized()) << "the initialisation itself succeeded";
    // One failed provider stops the whole test, so Firebase gets nothing although Facebook was the
    // one to fail.
    EXPECT_EQ(FirebaseEvents("qv_ads"), 0u) << "no events fired";
}

TEST_F(GameServicePagesTest, OverRunningAnalyticsTheTestKeepsTheStoredRecord) {
    // Analytics is already running when the page comes up, as it would be in the game. The test
    // must then work on the live system without clearing it.
    Analytics::Initialize(&remoteConfig, nullptr);
    // 4 and false differ from the cleared values 0 and true, so a cleared record could not pass
    // the checks at the end.
    AnalyticsSystem::Data::Get().LaunchNumber = 4;
    AnalyticsSystem::Data::Get().FirstLaunch = false;
    Menu& menu = MakeMenu();
    auto& page = ShowPage<AnalyticsDebugMenu>(menu);
    Button(page, "Test Common Events").Click();
    ASSERT_TRUE(RunUntil([&] { return page.CurrentStatus() == AnalyticsDebugMenu::Status::Done; }));
    EXPECT_EQ(AnalyticsSystem::Data::Get().LaunchNumber, 4);
    EXPECT_FALSE(AnalyticsSystem::Data::Get().FirstLaunch);
}

TEST_F(GameServicePagesTest, CrashlyticsLogsCountsAndReportsAndItsErrorsAreChecked) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Hearts::CrashlyticsDebugMenu>(menu);
    ASSERT_EQ(page.Rows().size(), 8u);
    const std::string version = Native::Device().AppVersion;
    Button(page, "Log QV Version").Click();
    Button(page, "Log QV Version").Click();
    const auto log = CrashLog();
    // The message is "Test Log ", a running number from 0 and the version, with nothing between
    // the last two: version 1.2 would give "Test Log 01.2".
    const auto first = std::find(log.begin(), log.end(), "Test Log 0" + version);
    ASSERT_NE(first, log.end());
    // Searching on from the first hit also checks the order of the two messages.
    EXPECT_NE(std::find(first, log.end(), "Test Log 1" + version), log.end());
    EXPECT_EQ(page.LogNumber(), 2);

    EXPECT_EQ(std::string(Hearts::CrashlyticsDebugMenu::TestException().what()), "Test Custom Exception: " + version);
    // Reports are compared as a difference, since the recorder may already hold some.
    const size_t reported = Platform::Sdk::SdkRecorder::Instance().Calls("crashlytics", "LogException").size();
    Button(page, "Custom Exception").Click();
    EXPECT_EQ(Platform::Sdk::SdkRecorder::Instance().Calls("crashlytics", "LogException").size(), reported + 1);
    EXPECT_NO_THROW(Button(page, "Divide by Zero Error").Click());
    // Called directly, the read throws out_of_range; pressed through the button below, the same
    // error is caught and ends up in the log.
    EXPECT_THROW(Hearts::CrashlyticsDebugMenu::ArrayOutOfBounds(), std::out_of_range) << "a checked read";
    // Pressed, each error leaves the button's handler, is logged and the menu goes on.
    Button(page, "Array Out Of Bounds").Click();
    EXPECT_TRUE(LoggedContaining("range"));
    Button(page, "Throw New Exception").Click();
    EXPECT_TRUE(LoggedContaining("Test Crash"));
    Frame();
    EXPECT_TRUE(page.Owner().ActiveInHierarchy());
}

TEST_F(GameServicePagesTest, CustomEventLibWithoutItsModuleSaysSoAndItsButtonsDoNothing) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Hearts::CustomEventLibDebugMenu>(menu);
    ASSERT_EQ(page.Rows().size(), 14u);
    EXPECT_EQ(Refreshed(Text(page, "Status")), DebugColorHelper::Yellow("Instance is NULL"));
    // Without an instance these buttons have nothing to act on, and a press must simply return.
    for (const char* label : {"Clear Data", "Send Test Event", "Add StartGame", "Add 600 SecondsPlayed", "Force Check Triggers"})
        EXPECT_NO_THROW(Button(page, label).Click()) << label;
    EXPECT_EQ(Text(page, "CustomEventsiOSConversion").ValueText->GetText(), "CustomEventsiOSConversion not available");
}

TEST_F(GameServicePagesTest, CustomEventLibCountsEachTriggerAndClearsToTheRulesOnly) {
    RecordingFrameworks frameworks;
    // The one rule asks for at least 3 EndGameScreen events. The buttons pressed below count other
    // triggers, so it stays untriggered to the end of the test.
    remoteConfig.Initialize(Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
        {std::string(CustomEvents::CustomEventLib::RemoteConfigKey),
         R"({"Conditions":[{"Name":"three_rounds","Limit":{},"Conditions":[[{"Metric":"EndGameScreen","MinValue":3}]]}]})"}});
    auto& lib = *CustomEvents::CustomEventLib::CreateInstance();
    // The recording frameworks are passed in here, which is why the test event can be found in
    // their list.
    lib.Initialize(&remoteConfig, std::make_shared<CustomEventsDataProvider>(), &frameworks, EventManager::Instance());
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Hearts::CustomEventLibDebugMenu>(menu);
    // Read before the press because some played time may have been counted already; the button is
    // judged by the 600 it adds.
    const auto seconds = lib.GetData().Events.Get(CustomEvents::CustomEventTrigger::SecondsPlayed);
    Button(page, "Add 600 SecondsPlayed").Click();
    EXPECT_EQ(lib.GetData().Events.Get(CustomEvents::CustomEventTrigger::SecondsPlayed), seconds + 600);
    Button(page, "Add StartGame").Click();
    Button(page, "Add StartGame").Click();
    EXPECT_EQ(lib.GetData().Events.Get(CustomEvents::CustomEventTrigger::StartGame), 2);
    Button(page, "Send Test Event").Click();
    EXPECT_NE(std::find(frameworks.sent.begin(), frameworks.sent.end(), "test_event"), frameworks.sent.end());
    // The page's text has to show the same count that the library holds.
    EXPECT_NE(Refreshed(Text(page, "Data")).find("StartGame</color> <b>2</b>"), std::string::npos);

    // Clearing removes the triggered conditions and the events waiting to be sent, but the rule
    // from the remote configuration is still listed afterwards.
    Button(page, "Clear Data").Click();
    EXPECT_TRUE(lib.GetData().TriggeredConditions.empty());
    EXPECT_TRUE(lib.GetData().WaitingToBeSentEvents.empty());
    EXPECT_EQ(Refreshed(Text(page, "Events")), "<b>three_rounds</b> " + DebugColorHelper::Gray("Not Triggered") + "\n");
}

TEST_F(GameServicePagesTest, InventoryRowsFollowTheInventoryAndAppearWhenItDoes) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Hearts::InventoryDebugMenu>(menu);
    // Only the fixed rows exist as long as there is no inventory to list.
    ASSERT_EQ(page.Rows().size(), kInventoryFixedRows);
    EXPECT_EQ(Refreshed(Text(page, "Status")), DebugColorHelper::Yellow("Instance is NULL"));
    EXPECT_NO_THROW(Button(page, "Clear Inventory").Click()) << "no inventory: logged, nothing done";
    EXPECT_NO_THROW(Button(page, "Add 'No Ads Item'").Click());
    EXPECT_TRUE(LoggedContaining("Inventory: Add 'No Ads Item' needs the inventory"));

    auto& inventory = StartInventory();
    inventory.AddItem("item_undo", 3);
    // The page was shown before the inventory existed, so it needs a frame to notice it and build
    // the rows.
    Frame();
    ASSERT_EQ(page.ContentList().size(), 1u) << "the rows appear once the inventory exists";
    // 90061 s is 86400 + 3600 + 60 + 1, one day, one hour, one minute and one second. The check
    // below compares just "1.01:0", because the time left runs down: two seconds later it reads
    // 1.01:00:59.
    inventory.AddTemporaryItem("item_no_ads", 90061, true);
    ASSERT_EQ(page.ContentList().size(), 2u) << "the change event rebuilt the rows";
    const auto* undo = dynamic_cast<const TextControl*>(page.ContentList()[0].Get());
    ASSERT_NE(undo, nullptr);
    EXPECT_EQ(undo->LabelText->GetText(), "item_undo");
    // The count is coloured apart from the capacity, which follows it plainly after a slash.
    EXPECT_EQ(undo->ValueText->GetText(), DebugColorHelper::Green("3") + "/" + std::to_string(inventory.GetItemsCapacity("item_undo")));
    const auto* timed = dynamic_cast<const TextControl*>(page.ContentList()[1].Get());
    EXPECT_EQ(timed->ValueText->GetText().rfind("1.01:0", 0), 0u) << timed->ValueText->GetText();
    EXPECT_EQ(Refreshed(Text(page, "Status")), "Items: 1, TempItems: 1");

    // A counted item that falls to zero keeps its row and turns yellow, so the list does not
    // shrink.
    inventory.RemoveItem("item_undo", 3);
    ASSERT_EQ(page.ContentList().size(), 2u);
    EXPECT_EQ(dynamic_cast<const TextControl*>(page.ContentList()[0].Get())->ValueText->GetText().find(DebugColorHelper::Yellow("0")), 0u);
    // Two more showings would add two more subscriptions if the page subscribed again each time,
    // and the next change would then rebuild the rows more than once.
    ShowAgain<Hearts::InventoryDebugMenu>(menu);
    ShowAgain<Hearts::InventoryDebugMenu>(menu);
    inventory.AddItem("item_coin", 1);
    EXPECT_EQ(page.ContentList().size(), 3u) << "one subscription however often shown";
    // Fixed rows and item rows are counted together, here 14 + 3 = 17, so rows left over from an
    // earlier rebuild would show up.
    EXPECT_EQ(page.Rows().size(), kInventoryFixedRows + 3u);
}

TEST_F(GameServicePagesTest, EachNoAdsButtonGrantsAndTakesItsItemOnThePagesInventory) {
    using Ads = Helpers::InventoryAdsExtension;
    // Started before the page, so the rows and buttons work on an inventory that is there from the
    // first showing.
    auto& inventory = StartInventory();
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Hearts::InventoryDebugMenu>(menu);
    EXPECT_EQ(page.DualButtonContainerCount(), 5u) << "add and remove share a row";
    struct Case {
        const char* item;
        bool (*held)(const Modules::Inventory::IInventory&);
        const char* counted;  // the counted item the button changes; none for the timed one
    };
    const Case cases[] = {
        {"'No Ads Item'", &Ads::HasNoAdsItem, Ads::ItemNoAds},
        {"temporary 'No Ads Item'", &Ads::HasNoAdsItem, nullptr},
        {"'No Footers Item'", &Ads::HasNoFootersItem, Ads::ItemNoFooters},
        {"'No Mrecs Item'", &Ads::HasNoMrecsItem, Ads::ItemNoMrecs},
        {"'No Interstitials Item'", &Ads::HasNoInterstitialsItem, Ads::ItemNoInterstitials},
    };
    // A round ends with its item removed, and the next one relies on that: the counted and the
    // temporary item answer to the same HasNoAdsItem check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        ASSERT_FALSE(c.held(inventory));
        Button(page, std::string("Add ") + c.item).Click();
        EXPECT_TRUE(c.held(inventory));
        // The temporary item has no count to compare, so its presence is checked through the list
        // of timed items.
        if (c.counted) EXPECT_EQ(inventory.GetItemsCount(c.counted), 1);
        else EXPECT_TRUE(Modules::Inventory::InventoryExtension::HasTemporaryItem(inventory, Ads::ItemNoAds));
        Button(page, std::string("Remove ") + c.item).Click();
        EXPECT_FALSE(c.held(inventory));
    }
    EXPECT_TRUE(inventory.GetTemporaryItems().empty());
}

TEST_F(GameServicePagesTest, ATimedNoAdsRowCountsDownAndGoesAtRemoval) {
    const DateTime start = DateTime::FromCivil(2026, 3, 1, 12, 0, 0, DateTimeKind::Utc);
    // Ties UTC to the world's unscaled time, so the countdown moves only with the frames the test
    // runs. The function holds a pointer to this fixture and must not outlive it.
    DateTime::SetUtcClock([this, start] { return start.AddSeconds(World().GetTime().UnscaledTime()); });
    // Restores the clock in a destructor, so it is put back also when the test is left early by an
    // exception.
    struct RestoreClock {
        ~RestoreClock() { DateTime::SetUtcClock({}); }
    } restore;
    auto& inventory = StartInventory();
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Hearts::InventoryDebugMenu>(menu);
    // With any number of rows but one it returns that number as text, so a failed comparison says
    // what was there and no missing row is read.
    const auto timedRow = [&]() -> std::string {
        const auto& rows = page.ContentList();
        if (rows.size() != 1) return "rows: " + std::to_string(rows.size());
        const auto* row = dynamic_cast<const TextControl*>(rows[0].Get());
        return row->LabelText->GetText() + " " + row->ValueText->GetText();
    };
    Button(page, "Add temporary 'No Ads Item'").Click();
    EXPECT_EQ(timedRow(), "item_no_ads 01:00:00");
    // 3600 - 61 = 3539 s, which is 58 minutes and 59 seconds.
    Frame(61);
    Button(page, "Update List").Click();
    EXPECT_EQ(timedRow(), "item_no_ads 00:58:59");
    ShowAgain<Hearts::InventoryDebugMenu>(menu);
    // Showing the page again may take some frames, so the last digit of the seconds is left open.
    EXPECT_EQ(timedRow().rfind("item_no_ads 00:58:5", 0), 0u) << "showing the page refreshes it: " << timedRow();
    Button(page, "Remove temporary 'No Ads Item'").Click();
    EXPECT_TRUE(page.ContentList().empty()) << "the change event took the row away at once";
    EXPECT_EQ(page.Rows().size(), kInventoryFixedRows);
    EXPECT_FALSE(Helpers::InventoryAdsExtension::HasNoAdsItem(inventory));
}

TEST_F(GameServicePagesTest, InitializeOverARunningInventoryKeepsItAndItsRecord) {
    auto& inventory = StartInventory();
    inventory.AddItem("item_undo", 2);
    // The stored text is kept to show that pressing Initialize neither rewrites nor resets the
    // record.
    const std::string stored = Modules::DataCloud::DataCloud::Instance()->LoadString(Modules::Inventory::Inventory::DataKey).value_or("");
    int changes = 0;
    inventory.InventoryChanged().Subscribe([&] { ++changes; });
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Hearts::InventoryDebugMenu>(menu);
    // Changes counted so far are dropped, so the final 1 covers both the press, which must cause
    // none, and the single item added after it.
    changes = 0;
    Button(page, "Initialize").Click();
    Frame();
    // The same object must still be the instance, because the test and the page hold references to
    // it.
    EXPECT_EQ(Modules::Inventory::Inventory::Instance(), &inventory);
    EXPECT_EQ(inventory.GetItemsCount("item_undo"), 2);
    EXPECT_EQ(Modules::DataCloud::DataCloud::Instance()->LoadString(Modules::Inventory::Inventory::DataKey).value_or(""), stored);
    inventory.AddItem("item_undo", 1);
    EXPECT_EQ(changes, 1) << "no second subscription to the cloud or the page";
    EXPECT_TRUE(LoggedContaining("Inventory: already initialized"));
}

// The page is used without a table or an inventory. Buttons that need one log what they lack and
// return, while the flip switch is static and works on its own.
TEST_F(GameServicePagesTest, GameHeartsWithoutAGameSceneLogsWhatIsMissingAndFlipsOnlyTheSwitch) {
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Hearts::GameDebugMenu>(menu);
    for (const char* label : {"Add 50 Points to player", "Add 50 Points top enemies", "Anim ShootTheMoon 10s",
                              "Anim BreakHeart 10s", "Add 1 paid Undo"})
        EXPECT_NO_THROW(Button(page, label).Click()) << label;
    EXPECT_TRUE(LoggedContaining("Game Hearts: Add 50 Points to player needs a running game"));
    EXPECT_TRUE(LoggedContaining("Game Hearts: Anim BreakHeart 10s needs the game scene"));
    EXPECT_TRUE(LoggedContaining("Game Hearts: no inventory to add item_undo to"));
    Button(page, "Flip Cards").Click();
    EXPECT_TRUE(Hearts::DebugFlipCards::Flipped());
    // The second press also puts the static switch back for the tests that follow.
    Button(page, "Flip Cards").Click();
    EXPECT_FALSE(Hearts::DebugFlipCards::Flipped());
}

TEST_F(GameServicePagesTest, SharingDrivesThePlatformOnlyOnceInitAndSharesNothingWithoutAConfig) {
    using Modules::Sharing::ShareManager;
    using Sheet = Platform::Android::ShareSheet;
    auto sheet = std::make_shared<Sheet>();
    // The sheet is registered in the locator before Init is pressed, so the platform created there
    // can reach it and its requests can be read here.
    ServiceLocator<Sheet>::SetInstance(sheet);
    // The manager is a singleton, and a platform left by an earlier test would spoil the check
    // made before Init.
    ShareManager::Instance().ResetForTests();
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Hearts::SharingDebugMenu>(menu);
    ASSERT_EQ(page.Rows().size(), 5u);
    // Text, title, subject, file, target app, wants a result.
    const std::pair<const char*, Sheet::Request> cases[] = {
        {"Share WhatsApp", {"Test text to share", "", "", "", "com.whatsapp", true}},
        {"Share Facebook", {"Test text to share", "", "", "", "com.facebook.orca", true}},
        {"Share chooser", {"Test text to share", "Test title", "", "", std::nullopt, false}},
    };
    for (const auto& [label, request] : cases) EXPECT_NO_THROW(Button(page, label).Click()) << label;
    EXPECT_TRUE(LoggedContaining("Sharing: Share chooser needs the share platform"));
    EXPECT_TRUE(sheet->Requests().empty()) << "no platform before Init";

    Button(page, "Init").Click();
    ASSERT_NE(ShareManager::Instance().SharePlatform(), nullptr);
    // This button goes by the sharing configuration, so even with a platform it sends nothing when
    // there is none, unlike the three buttons that bring their own text.
    Button(page, "Share").Click();
    EXPECT_TRUE(sheet->Requests().empty()) << "no sharing configuration: nothing shared";
    for (const auto& [label, request] : cases) {
        // Clearing first means the comparison with a single request also catches a button that
        // shares twice.
        sheet->Clear();
        Button(page, label).Click();
        EXPECT_EQ(sheet->Requests(), std::vector<Sheet::Request>{request}) << label;
    }
    // Work still queued for the main thread runs now, before the manager is reset and the sheet is
    // taken away.
    Platform::MainThreadQueue::Instance().Drain();
    ShareManager::Instance().ResetForTests();
    ServiceLocator<Sheet>::SetInstance(nullptr);
}

TEST(InventoryTimeSpanTest, TimeLeftReadsAsATimeSpan) {
    // Days appear before a dot only when there are some, a fraction is written with seven digits
    // only when it is not zero, and a minus goes in front of the whole: -61 s is "-00:01:01". The
    // huge 1e300 is held at 10648148 days and 03:33:20, which is 920,000,000,000 s; counted in
    // steps of 0.0000001 s that still fits a signed 64-bit number.
    const std::pair<double, const char*> cases[] = {
        {0, "00:00:00"},          {59, "00:00:59"},          {3600, "01:00:00"},
        {86400, "1.00:00:00"},    {90061.5, "1.01:01:01.5000000"}, {0.0000001, "00:00:00.0000001"},
        {-61, "-00:01:01"},       {1e300, "10648148.03:33:20"},
    };
    for (const auto& [seconds, text] : cases) EXPECT_EQ(Hearts::InventoryDebugMenu::TimeSpanText(seconds), text) << seconds;
}

}  // namespace
