// The library's service pages (Native Utils, QA Device, Event Manager, Store, VIP, Dependency Manager)
// and the bot reasoning log with its page, in a debug menu on the manual clock.
#include <gtest/gtest.h>

#include <stdexcept>

#include "RecordingNativePopups.h"
#include "ServicePagesFixture.h"
#include "Tarrow/DebugMenu/PackageDetails.h"
#include "Tarrow/DebugMenu/Pages/DebugDeviceDebugMenuPage.h"
#include "Tarrow/DebugMenu/Pages/DependencyManagerDebugMenuPage.h"
#include "Tarrow/DebugMenu/Pages/EventManagerDebugMenu.h"
#include "Tarrow/DebugMenu/Pages/NativeUtilsDebugMenu.h"
#include "Tarrow/DebugMenu/Pages/StoreDebugMenu.h"
#include "Tarrow/DebugMenu/Pages/VipStatusDebugMenu.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Inventory/InventoryCoinsExtension.h"
#include "Tarrow/Modules/LogAI/AiLogger.h"
#include "Tarrow/Modules/LogAI/AiLoggerDebugPage.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Modules/Store/Store.h"
#include "Tarrow/Modules/Store/StoreModule.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Time/TimeProvider.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "platform/Files.h"
#include "platform/RecordingClipboard.h"
#include "platform/android/DesktopUrlOpener.h"

using namespace Tarrow;
using DebugMenu::Controls::ToggleControl;
using Modules::LogAI::AiLogger;
using Modules::LogAI::AiLogType;

namespace {

// Adds to the menu fixture what the service pages need: readers for a row's texts, a writer for
// resource files, and a clean-up of the services that the tests register.
class ServiceDebugPagesTest : public ServicePagesFixture {
protected:
    // The service locators hold their instances outside the fixture, so a service left registered
    // would still be there for the next test. Clearing them in the destructor also covers tests
    // that stop early at a failed ASSERT.
    ~ServiceDebugPagesTest() override {
        ServiceLocator<Modules::Store::IStore>::SetInstance(nullptr);
        ServiceLocator<Platform::IClipboard>::SetInstance(nullptr);
        ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(nullptr);
        ServiceLocator<Modules::NativePopups::INativePopups>::SetInstance(nullptr);
        // Some tests switch the platform to reach other code paths; this puts back the one that
        // the rest expect.
        Native::SetRunningPlatform(RuntimePlatform::Android);
    }

    // Reads the label of a row of any of the three kinds, trying each cast in turn. Another kind
    // of row gives an empty text, while an index past the end throws through at().
    static std::string Label(const DebugMenu::DebugMenuPage& page, size_t index) {
        const auto* row = page.Rows().at(index).Get();
        if (const auto* text = dynamic_cast<const TextControl*>(row)) return text->LabelText->GetText();
        if (const auto* button = dynamic_cast<const ButtonControl*>(row)) return button->LabelText->GetText();
        if (const auto* toggle = dynamic_cast<const ToggleControl*>(row)) return toggle->LabelText->GetText();
        return {};
    }
    // Works only on text rows, since the other two kinds are read through their label alone.
    static std::string Value(const DebugMenu::DebugMenuPage& page, size_t index) {
        return Row<TextControl>(page, index).ValueText->GetText();
    }
    void WriteAsset(const std::string& path, const std::string& text) {
        const std::string file = Platform::Files::Join(root_.Path(), path);
        // Cuts the file name off at the last slash to create its folder first:
        // DependencyManager/PackageDetails.txt needs DependencyManager under the root. A failed
        // ASSERT here leaves this helper only, not the test that called it.
        ASSERT_TRUE(Platform::Files::CreateDirectories(file.substr(0, file.rfind('/'))));
        ASSERT_TRUE(Platform::Files::WriteText(file, text));
    }
};

TEST_F(ServiceDebugPagesTest, StoreListsTheCatalogueOnceReadyAndBuysWithCoins) {
    Menu& menu = MakeMenu();
    // The page is opened before a store exists, so its first row has to cope with that and then
    // follow the store as it comes up.
    auto& page = ShowPage<DebugMenu::Pages::StoreDebugMenu>(menu);
    EXPECT_EQ(Refreshed(Row<TextControl>(page, 0)), DebugColorHelper::Yellow("Instance is NULL"));

    auto& inventory = StartInventory();
    auto& store = *Modules::Store::StoreModule::CreateInstance();
    store.Initialize(&inventory, &remoteConfig);
    // Built from an empty shared_ptr, the pointer refers to the store without owning it, so
    // releasing it deletes nothing. The destructor above removes it from the locator again.
    Modules::Store::Store::SetInstance(std::shared_ptr<Modules::Store::IStore>(std::shared_ptr<Modules::Store::IStore>(), &store));
    Frame();
    EXPECT_EQ(page.Rows().size(), 1u) << "the catalogue waits for a ready store";
    // One price list with an item for coins, and one assortment whose product holds a timed item
    // and a counted one. Publishing this configuration is what lets the store become ready.
    remoteConfig.Initialize(
        R"({"StoreConfig":{"PriceLists":[{"PriceListId":"regular","Items":[{"ItemId":"item_undo","Count":3,"Price":100}]}],)"
        R"("Assortments":[{"AssortmentId":"main","Products":[{"ProductId":"p1","Items":[)"
        R"({"ItemId":"item_no_ads","Count":1,"Seconds":3600},{"ItemId":"item_coin","Count":5,"Seconds":0}]}],)"
        R"("LinkedSubscriptions":[["vip_1","vip_2"]]}]}})");
    Frame();
    Frame();
    // An item with a duration shows its seconds, even though item_no_ads also has a count of 1;
    // item_coin has 0 seconds and shows its count. Linked Subscriptions is 2 because the IDs are
    // counted, not the single group they form.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"main", "Products " + DebugColorHelper::Cyan("1")},
        {" - item_no_ads", "Seconds " + DebugColorHelper::Cyan("3600")},
        {" - item_coin", "Count " + DebugColorHelper::Cyan("5")},
        {"Linked Subscriptions", "2"},
        {"regular", "Items " + DebugColorHelper::Cyan("1")},
    };
    // The status row, the five rows above and one Buy button make seven, which puts the button at
    // index 6.
    ASSERT_EQ(page.Rows().size(), 1 + expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(Label(page, i + 1), expected[i].first);
        EXPECT_EQ(Value(page, i + 1), expected[i].second);
    }
    auto& buy = Row<ButtonControl>(page, 6);
    EXPECT_EQ(buy.LabelText->GetText(), DebugColorHelper::GreenDark("Buy") + " " + DebugColorHelper::CyanDark("3") +
                                            " item_undo " + DebugColorHelper::YellowDark("Price 100"));

    // 150 coins pay for one purchase at 100 and not for a second. The first click leaves 50 coins
    // and three item_undo, and the next one must change neither number.
    Modules::Inventory::InventoryCoinsExtension::AddCoins(inventory, 150);
    EXPECT_EQ(Refreshed(Row<TextControl>(page, 0)), "Assortments " + DebugColorHelper::Cyan("1") + " PriceLists " +
                                                        DebugColorHelper::Cyan("1") + " Coins " +
                                                        DebugColorHelper::Yellow("150"));
    buy.Click();
    EXPECT_EQ(Modules::Inventory::InventoryCoinsExtension::GetCoins(inventory), 50);
    EXPECT_EQ(inventory.GetItemsCount("item_undo"), 3);
    Row<ButtonControl>(page, 6).Click();
    EXPECT_EQ(Modules::Inventory::InventoryCoinsExtension::GetCoins(inventory), 50) << "not enough coins: nothing";
    EXPECT_EQ(inventory.GetItemsCount("item_undo"), 3);

    const size_t rows = page.Rows().size();
    auto& again = ShowAgain<DebugMenu::Pages::StoreDebugMenu>(menu);
    EXPECT_EQ(again.Rows().size(), rows) << "the catalogue rows are replaced, not added";
    // ContentList holds the catalogue rows only, so it is one shorter than the page, whose status
    // row stays when the rest is replaced.
    EXPECT_EQ(again.ContentList().size(), rows - 1);
}

TEST_F(ServiceDebugPagesTest, VipPageStaysEmptyUntilTheServiceIsReadyAndRebuildsOnRequest) {
    Menu& menu = MakeMenu();
    auto& vip = *Modules::VipStatus::VipStatus::Instance();
    auto& page = ShowPage<DebugMenu::Pages::VipStatusDebugMenu>(menu);
    EXPECT_TRUE(page.Rows().empty());
    // The status is set directly, which is enough for the page: it looks at the status when it is
    // shown and does not follow later changes.
    vip.SetStatus(ModuleStatus::Ready);
    Frame();
    EXPECT_TRUE(page.Rows().empty()) << "built only when shown again";
    auto& shown = ShowAgain<DebugMenu::Pages::VipStatusDebugMenu>(menu);
    // With no configuration loaded, the headings for the bonus items and the subscriptions have
    // nothing beneath them, which keeps the list at nine rows.
    const std::vector<std::string> labels = {"Rebuild Page", "Is Vip", "No Ads", "Double EXP", "Coins Mult",
                                             "Daily Bonus Status", "Daily Bonus Items:", "Collect Daily Bonus",
                                             "Subscriptions:"};
    ASSERT_EQ(shown.Rows().size(), labels.size());
    for (size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(Label(shown, i), labels[i]);
    EXPECT_EQ(Refreshed(Row<TextControl>(shown, 1)), DebugColorHelper::Red("False"));
    // Row 4 is Coins Mult, and 1 leaves amounts unchanged for a player without VIP.
    EXPECT_EQ(Value(shown, 4), "1");
    ShowAgain<DebugMenu::Pages::VipStatusDebugMenu>(menu);
    EXPECT_EQ(shown.Rows().size(), labels.size()) << "built once";
    // Row 0 is Rebuild Page. The old rows must be gone after the frame, or the page would hold
    // eighteen.
    Row<ButtonControl>(shown, 0).Click();
    Frame();
    EXPECT_EQ(shown.Rows().size(), labels.size()) << "rebuilt in place";
}

TEST_F(ServiceDebugPagesTest, QaDeviceShowsTheIdAndDisableDebugWritesAndFlushesTheSwitch) {
    auto clipboard = std::make_shared<Platform::RecordingClipboard>();
    // Registered before the copy button is pressed, so that the text lands in this recorder, where
    // it can be compared with the device's ID.
    ServiceLocator<Platform::IClipboard>::SetInstance(clipboard);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<DebugMenu::Pages::DebugDeviceDebugMenuPage>(menu);
    const std::string id = Native::Device().DeviceUniqueId;
    // The rows are, in order, the ID, a button that logs it, a button that copies it, the switch,
    // and a hint in red that has a label but no value.
    ASSERT_EQ(page.Rows().size(), 5u);
    EXPECT_EQ(Value(page, 0), id);
    Row<ButtonControl>(page, 1).Click();
    EXPECT_TRUE(Logged("Device Unique Id: " + id));
    Row<ButtonControl>(page, 2).Click();
    EXPECT_EQ(clipboard->Writes(), std::vector<std::string>{id});
    EXPECT_EQ(Label(page, 4), DebugColorHelper::Red(DebugMenu::Pages::DebugDeviceDebugMenuPage::ReEnableHint));
    EXPECT_EQ(Value(page, 4), "");

    auto& toggle = Row<ToggleControl>(page, 3);
    EXPECT_FALSE(toggle.Toggle->IsOn()) << "starts off whatever is stored";
    toggle.Toggle->SetIsOn(true);
    Restart();  // the store dropped unflushed: only what was flushed is there
    // A value of 1 after the restart proves that the switch flushes its own write and does not
    // leave that to a later save.
    EXPECT_EQ(Prefs().GetInt(DebugMenu::DebugMenuRemoteConfig::DebugDisabledPrefsKey), 1);
    EXPECT_NE(Menu::Instance(), nullptr) << "the menu stays until the next start";
    ShowPage<DebugMenu::Pages::DebugDeviceDebugMenuPage>(menu);
    // The page built before the restart is still the one in the menu, so the old reference is used
    // again, this time to check that switching back to 0 is flushed as well.
    Row<ToggleControl>(page, 3).Toggle->SetIsOn(false);
    Restart();
    EXPECT_EQ(Prefs().GetInt(DebugMenu::DebugMenuRemoteConfig::DebugDisabledPrefsKey), 0);
}

TEST_F(ServiceDebugPagesTest, EventManagerRaisesEventsAndListsDistractionsOnRefresh) {
    auto& events = EventManager::Instance();
    int started = 0;
    // The listener captures a local variable by reference, so it must be unsubscribed before the
    // test returns.
    events.SubscribeGameRoundStarted({this, "Count", [&] { ++started; }});
    // Queued before the page is shown, because the list of distractions is filled at that moment
    // and then stays as it is.
    events.EnqueueDistraction({this, "RatePrompt", [] { return false; }}, 0);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<DebugMenu::Pages::EventManagerDebugMenu>(menu);
    ASSERT_EQ(page.Rows().size(), 7u);
    EXPECT_EQ(Label(page, 4), "---------------");
    EXPECT_EQ(Value(page, 4), "---------------");
    Row<ButtonControl>(page, 0).Click();
    EXPECT_EQ(started, 1);
    const std::string first = page.DistractionsText()->ValueText->GetText();
    EXPECT_NE(first.find("Name: RatePrompt"), std::string::npos) << first;
    events.EnqueueDistraction({this, "Update", [] { return false; }}, 5);
    EXPECT_EQ(page.DistractionsText()->ValueText->GetText(), first) << "fixed until refreshed";
    Row<ButtonControl>(page, 6).Click();
    const std::string refreshed = page.DistractionsText()->ValueText->GetText();
    // The distraction with priority 5 must stand before the one with 0, although it was queued
    // later. If Update were missing, find would return npos, the largest value, and the comparison
    // would fail.
    EXPECT_LT(refreshed.find("Priority: 5 Name: Update"), refreshed.find("Name: RatePrompt")) << refreshed;
    // A lambda cannot be compared with another, so the delegates passed here are recognised by
    // their owner and name; their bodies do not matter.
    events.DequeueDistraction({this, "RatePrompt", [] { return false; }});
    events.DequeueDistraction({this, "Update", [] { return false; }});
    events.UnsubscribeGameRoundStarted({this, "Count", [] {}});
}

TEST_F(ServiceDebugPagesTest, NativeUtilsShowsScreenFactsAndAFailedContactIsANotice) {
    auto popups = std::make_shared<RecordingNativePopups>();
    ServiceLocator<Modules::NativePopups::INativePopups>::SetInstance(popups);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<DebugMenu::Pages::NativeUtilsDebugMenu>(menu);
    // Row 0 opens the store, row 1 starts the contact mail, and row 2 shows the text that GetInfo
    // builds.
    ASSERT_EQ(page.Rows().size(), 3u);
    EXPECT_EQ(Label(page, 0), "Open Store");
    const std::string info = DebugMenu::Pages::NativeUtilsDebugMenu::GetInfo();
    EXPECT_EQ(Value(page, 2), info);
    const auto device = Native::Device();
    EXPECT_NE(info.find("Screen Width in Pixels: <b>" + DebugColorHelper::White(std::to_string(device.ScreenWidth))),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("Is Phone: <b>"), std::string::npos);
    // Where the composer cannot be opened (the iOS stand-in has none), a notice says so.
    Native::SetRunningPlatform(RuntimePlatform::IPhonePlayer);
    Row<ButtonControl>(page, 1).Click();
    // Set back right after the click, before the assertion, since only the click itself needs the
    // other platform.
    Native::SetRunningPlatform(RuntimePlatform::Android);
    EXPECT_EQ(popups->Lines, std::vector<std::string>{"Error | No email composer | Close"});
}

TEST_F(ServiceDebugPagesTest, DependencyManagerListsThePackagesOfTheResource) {
    // Two packages give seven rows: the heading, then a name, a version and a separator for each.
    // The second version is therefore at index 5 and the last separator at index 6.
    const std::vector<DebugMenu::PackageDetails> packages = {{"com.tarrow.core", "1.0.0"}, {"SDL2", "2.26.5"}};
    const std::string json = DebugMenu::PackageDetails::GetJsonString(packages);
    // The first ten characters show the indented layout: two spaces for each level, with each
    // object on lines of its own.
    EXPECT_EQ(json.substr(0, 10), "[\n  {\n    ");
    // Written before the page is shown, because the page builds its rows from this file. Using the
    // text from GetJsonString makes the test cover writing and reading together.
    WriteAsset("DependencyManager/PackageDetails.txt", json);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<DebugMenu::Pages::DependencyManagerDebugMenuPage>(menu);
    ASSERT_EQ(page.Rows().size(), 7u);
    EXPECT_EQ(Label(page, 0), DebugColorHelper::Green("Installed Packages"));
    EXPECT_EQ(Label(page, 1), "Name:");
    EXPECT_EQ(Value(page, 1), DebugColorHelper::Green("com.tarrow.core"));
    EXPECT_EQ(Value(page, 5), DebugColorHelper::Green("2.26.5"));
    EXPECT_EQ(Label(page, 6), "--------");
}

TEST_F(ServiceDebugPagesTest, ABadOrMissingPackageResourceLeavesTheDependencyPageEmpty) {
    struct Case {
        const char* name;
        // Without a value no file is written at all, which is a different case from a file that
        // cannot be read.
        std::optional<std::string> text;
        const char* logged;
    };
    // The three files that exist but do not hold a list of packages share one message, whether the
    // outer type, the syntax or a member's type is at fault. Only the missing file is logged
    // differently.
    const Case cases[] = {{"missing", std::nullopt, "NULL"},
                          {"an object", R"({"name":"a","version":"1"})", "PackageDetails: the package list could not be read"},
                          {"truncated", R"([{"name":"a",)", "PackageDetails: the package list could not be read"},
                          {"wrong member type", R"([{"name":5,"version":"1"}])",
                           "PackageDetails: the package list could not be read"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = Platform::Files::Join(root_.Path(), "DependencyManager/PackageDetails.txt");
        // Removes the file left by the case before, so that each one starts with no resource.
        Platform::Files::Delete(file);
        if (c.text) WriteAsset("DependencyManager/PackageDetails.txt", *c.text);
        Menu& menu = MakeMenu();
        auto& page = ShowPage<DebugMenu::Pages::DependencyManagerDebugMenuPage>(menu);
        EXPECT_TRUE(page.Rows().empty());
        EXPECT_TRUE(LoggedContaining(c.logged));
        // Each case needs a page that reads the resource afresh, so the menu is destroyed and a
        // frame run before the next one is made.
        menu.Owner().GetWorld().Destroy(menu.Owner());
        Frame();
    }
}

// --- the bot reasoning log

class AiLoggerTest : public ServiceDebugPagesTest {
protected:
    // Opens the gate before Initialize, since the logger becomes ready only where debugging is
    // allowed, and then runs the frame after which it reports Ready.
    AiLogger& ReadyLogger() {
        MakeGate(true);
        auto& logger = *AiLogger::CreateInstance();
        logger.Initialize();
        Frame();
        EXPECT_EQ(logger.Status(), ModuleStatus::Ready);
        return logger;
    }
};

TEST_F(AiLoggerTest, EntriesAreColouredBySeatAndKindAndTricksStackNewestFirst) {
    AiLogger& logger = ReadyLogger();
    // Seat 1 is written as Left in bold, and the kind of entry decides the colour: yellow for play
    // strategy, white for a calculation, gray for a general note and red for a bad analysis.
    logger.Log("lead low", AiLogType::PlayStrategy, 1, "");
    // A seat of -1 stands for the last one given, so this entry also appears under Left. Its last
    // argument is put in front of the text in brackets.
    logger.Log("safe", AiLogType::PlayCalculation, -1, "hearts");
    // A general entry is written without a seat and without the bracketed prefix, whatever is
    // passed for them.
    logger.Log("note", AiLogType::General, 2, "ignored");
    // Seat 7 has no name, so the line starts directly with the bar; the entry is kept and nothing
    // is raised.
    logger.Log("odd seat", AiLogType::AnalysisBad, 7, "");
    EXPECT_EQ(logger.CurrentTrick, "<b>Left</b> | " + DebugColorHelper::Yellow("lead low") + "\n" +
                                       "<b>Left</b> | " + DebugColorHelper::White("[hearts] safe") + "\n" +
                                       DebugColorHelper::Gray("note") + "\n" + " | " +
                                       DebugColorHelper::Red("odd seat") + "\n");
    logger.Log("after general", AiLogType::MajorStrategy, -1, "");
    EXPECT_NE(logger.CurrentTrick.find(" | " + DebugColorHelper::Magenta("after general")), std::string::npos)
        << "the General entry left the last seat (7) alone";
    // Each entry also goes to the ordinary log, with the same markup.
    EXPECT_TRUE(Logged("<b>Left</b> | " + DebugColorHelper::Yellow("lead low")));

    // A finished trick goes in front of the earlier ones, followed by a newline, a space and a
    // newline. A gives "A\n \n", and B then gives "B\n \nA\n \n", so the newest trick is read
    // first.
    logger.CurrentTrick = "A";
    logger.TrickHasFinished();
    logger.UpdateLogString("B");
    logger.TrickHasFinished();
    EXPECT_EQ(logger.PreviousTricks, "B\n \nA\n \n");
    logger.RoundHasStarted();
    // The new round has neither a current trick nor earlier ones, so only the separator is left of
    // its text. The finished tricks have moved to the last round.
    EXPECT_EQ(logger.CurrentRoundLogs(), "\n \n");
    EXPECT_EQ(logger.LastRoundLogs(), "B\n \nA\n \n");
    EXPECT_EQ(logger.Rounds(), 1);
}

TEST_F(AiLoggerTest, OnAnOrdinaryDeviceTheLoggerNeverBecomesReadyAndKeepsNothing) {
    auto& logger = *AiLogger::CreateInstance();
    // No gate is opened in this test, so Initialize leaves the logger short of Ready. Log then
    // drops its entries from both the trick and the ordinary log.
    logger.Initialize();
    Frame();
    EXPECT_EQ(logger.Status(), ModuleStatus::Initializing);
    logger.Log("lead low", AiLogType::PlayStrategy, 1, "");
    EXPECT_EQ(logger.CurrentTrick, "");
    EXPECT_FALSE(LoggedContaining("lead low"));
}

TEST_F(AiLoggerTest, ThePageTogglesRoundsAndMailsTheShownRoundWithoutTags) {
    AiLogger& logger = ReadyLogger();
    auto opener = std::make_shared<Platform::Android::DesktopUrlOpener>();
    // Registered before the mail button is pressed, so that the address the page opens can be read
    // back from it.
    ServiceLocator<Platform::Android::DesktopUrlOpener>::SetInstance(opener);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<Modules::LogAI::AiLoggerDebugPage>(menu);
    ASSERT_EQ(page.Rows().size(), 3u);
    EXPECT_EQ(Label(page, 0), "Send email with the logs");
    EXPECT_EQ(Label(page, 1), "See Previous Round");
    EXPECT_EQ(page.LogControl()->LabelText->GetText(), "Round 0");
    // Nothing has been logged yet, and an empty round is just the separator.
    EXPECT_EQ(page.LogControl()->ValueText->GetText(), "\n \n");

    // Seat 2 is Top. Finishing the trick and starting a new round moves this entry to the last
    // round, so the two rounds hold different texts and the toggle has something to switch
    // between.
    logger.Log("duck", AiLogType::PlayStrategy, 2, "");
    logger.TrickHasFinished();
    logger.RoundHasStarted();
    logger.Log("lead", AiLogType::General, 0, "");
    auto& again = ShowAgain<Modules::LogAI::AiLoggerDebugPage>(menu);
    ASSERT_EQ(again.Rows().size(), 3u);
    EXPECT_EQ(again.LogControl()->LabelText->GetText(), "Round 1");
    // Switches the block to the round before and turns the button's label around. The page has to
    // keep its three rows, with the mail button still first.
    Row<ButtonControl>(again, 1).Click();
    ASSERT_EQ(again.Rows().size(), 3u) << "the toggle and the block are replaced";
    EXPECT_EQ(Label(again, 1), "See Current Round");
    EXPECT_EQ(again.LogControl()->LabelText->GetText(), "Round 0");
    EXPECT_EQ(again.LogControl()->ValueText->GetText(), logger.LastRoundLogs());

    // On the Linux player the mail is opened through the DesktopUrlOpener registered above, which
    // keeps the address.
    Native::SetRunningPlatform(RuntimePlatform::LinuxPlayer);
    Row<ButtonControl>(again, 0).Click();
    ASSERT_EQ(opener->Opened().size(), 1u);
    const std::string mail = opener->Opened()[0];
    EXPECT_NE(mail.find("?subject=Logs&body="), std::string::npos) << mail;
    // The body is percent-encoded: %20 is a space, %7C the bar and %0A the newline. It reads "Top
    // | duck", which comes from the round shown after the toggle and has lost its colour and bold
    // tags.
    EXPECT_NE(mail.find("body=Top%20%7C%20duck%0A"), std::string::npos) << mail;
    // The greedy match runs from the first <b> to the last </b> on the line and removes just those
    // two, so the inner </b> after Top and the <b> before b remain. Lines with one bold part, like
    // those the logger writes, come out with no tags.
    EXPECT_EQ(again.StripTags("<b>Top</b> | " + DebugColorHelper::Yellow("a <b>b</b>") + "\nx"), "Top</b> | a <b>b\nx")
        << "each line loses its outermost colour tag, then the greedy bold match";
}

}  // namespace
