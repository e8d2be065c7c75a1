/*
 * Checks what the debug pages print and what their switches, pickers and buttons change. Some
 * tests call a page's static text builders directly; others show the page in a menu and reach its
 * controls by row position, so reordering a page's rows breaks them. Expected texts are built with
 * the same colour helper the pages use, which keeps the markup itself out of most tests. Several
 * tests replace or fill process-wide services and then restore or reset them, since that state
 * would otherwise reach the next test.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "DebugMenuFixture.h"
#include "RecordingNativePopups.h"
#include "TimeProviderMock.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/DebugMenu/FrameRateOverlay.h"
#include "Tarrow/DebugMenu/Pages/FileCacheDebugMenu.h"
#include "Tarrow/DebugMenu/Pages/InfoPage.h"
#include "Tarrow/DebugMenu/Pages/LocalizationControllerDebugMenu.h"
#include "Tarrow/DebugMenu/Pages/MainPage.h"
#include "Tarrow/FileCache/FileCache.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "platform/android/DesktopAndroid.h"
#include "Tarrow/TarrowInitializer.h"
#include "Tarrow/Utilities/DebugValueText.h"
#include "Tarrow/Versioning/Version.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "Tarrow/Modules/Firebase/API/FirebaseAPI.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystemDebugMenu.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Utilities/DebugColorHelper.h"

using namespace Tarrow;
using DebugMenu::Pages::InfoPage;
using DebugMenu::Pages::MainPage;
using DebugMenu::Controls::DropdownControl;
using DebugMenu::Controls::TextControl;
using DebugMenu::Controls::ToggleControl;
using Modules::RemoteConfigSystem::RemoteConfigSystem;
using Modules::RemoteConfigSystem::RemoteConfigSystemDebugMenu;

namespace {


class DebugPagesTest : public DebugMenuFixture {
protected:
    // Brings remote config to its first finished fetch. The server's content is set before
    // anything starts, and Firebase is finished before remote config begins. ASSERT_TRUE requires
    // a void function, and a timeout returns from this helper alone: the test is marked failed but
    // its body carries on.
    void StartRemoteConfig(const std::string& server) {
        ServerHolds(server);
        Modules::Firebase::FirebaseModule::CreateInstance()->Initialize(
            std::make_shared<Modules::Firebase::API::FirebaseAPI>());
        ThreadManager::Create();
        ASSERT_TRUE(RunUntil([] { return Modules::Firebase::FirebaseModule::Instance()->InitializationFinished(); }));
        RemoteConfigSystem::CreateInstance()->Initialize();
        ASSERT_TRUE(RunUntil([] { return RemoteConfigSystem::Instance()->InitialFetchDone(); }));
    }

    // The page's row at `index` as a control of kind T; the test fails without one.
    template <class T>
    static T& Row(const DebugMenu::DebugMenuPage& page, size_t index) {
        // The bounds check comes before the indexing. A missing row and a row of another kind both
        // end up as null and share the error below.
        T* row = index < page.Rows().size() ? dynamic_cast<T*>(page.Rows()[index].Get()) : nullptr;
        // Throws because a function returning a reference cannot use ASSERT macros. The test
        // framework reports the exception as a failure of the running test.
        if (!row) throw std::runtime_error("no such row: " + std::to_string(index));
        return *row;
    }
    // A function row's value after its first refresh.
    std::string Refreshed(const TextControl& row) {
        // Function rows refresh once more than a second has passed. Neither step is enough alone,
        // but together they make 1.2 seconds, so a refresh falls within them whatever the row's
        // timer held before.
        Frame(0.6);
        Frame(0.6);
        return row.ValueText->GetText();
    }
};

TEST_F(DebugPagesTest, MainPageSummaryAndModuleLines) {
    TarrowInitializer::ModuleInfo module;
    module.Name = "Sample";
    module.ModuleMessageProvider = [] { return std::string("ok"); };
    module.SetInitializingStatus(ModuleStatus::Ready);
    // The message is set off by one space inside its own white part. Without a provider, as below,
    // an empty white part is still appended.
    EXPECT_EQ(MainPage::GetModuleInfo(module), DebugColorHelper::Green("Ready") + DebugColorHelper::White(" ok"));
    module.ModuleMessageProvider = nullptr;
    module.SetInitializingStatus(ModuleStatus::WaitingInitialization);
    EXPECT_EQ(MainPage::GetModuleInfo(module),
              DebugColorHelper::Yellow("WaitingInitialization") + DebugColorHelper::White(""));
    EXPECT_EQ(MainPage::StatusToString(ModuleStatus::Disabled), DebugColorHelper::White("Disabled"));
    EXPECT_EQ(MainPage::StatusToString(ModuleStatus::Initializing), DebugColorHelper::Cyan("Initializing"));
}

TEST_F(DebugPagesTest, MainPageSummaryCountsEachStatusInItsOwnColour) {
    using enum ModuleStatus;
    using C = DebugColorHelper;
    struct Case {
        const char* Name;
        std::vector<std::pair<ModuleStatus, int>> Counts;  // in registration order
        std::string Summary;
    };
    // The parts come in a fixed order: Error, Initializing, Disabled, Warning, Ready, Waiting,
    // whatever the registration order, and a status with no modules is left out. Every part but
    // Error carries its own leading space, even when it opens the line, as in the first case. When
    // all modules are waiting or disabled, or there are none, one sentence replaces the counts; a
    // single warning is enough to bring them back.
    const Case cases[] = {
        {"ready, disabled, initializing",
         {{Ready, 20}, {Disabled, 2}, {Initializing, 1}},
         C::Cyan(" Initializing 1") + C::White(" Disabled 2") + C::Green(" Ready 20")},
        {"waiting and disabled only", {{WaitingInitialization, 3}, {Disabled, 2}},
         C::Yellow("Modules haven't been Initialized yet")},
        {"every kind, in the fixed order",
         {{Ready, 5}, {WaitingInitialization, 12}, {Warning, 2}, {Disabled, 1}, {Initializing, 3}, {Error, 4}},
         C::Red("Error 4") + C::Cyan(" Initializing 3") + C::White(" Disabled 1") + C::Yellow(" Warning 2") +
             C::Green(" Ready 5") + C::Yellow(" Waiting 12")},
        {"a warning counts as started", {{WaitingInitialization, 2}, {Warning, 1}},
         C::Yellow(" Warning 1") + C::Yellow(" Waiting 2")},
        {"no modules", {}, C::Yellow("Modules haven't been Initialized yet")},
    };
    for (const auto& c : cases) {
        TarrowInitializer::ModuleTable modules;
        for (const auto& [status, count] : c.Counts)
            for (int i = 0; i < count; ++i) {
                // A separate module is made for each unit of the count, so {Ready, 20} becomes
                // twenty entries in the table.
                modules.push_back(std::make_shared<TarrowInitializer::ModuleInfo>());
                modules.back()->SetInitializingStatus(status);
            }
        EXPECT_EQ(MainPage::CountStatuses(modules), c.Summary) << c.Name;
    }
}

TEST_F(DebugPagesTest, MainPageReadsTheStartUpComponentsModules) {
    // The status text passes through three stages before there is anything to count: no instance,
    // an instance without modules, and modules that are all still waiting. The order of the calls
    // below is what produces them.
    EXPECT_EQ(MainPage::GetTarrowStatus(), DebugColorHelper::Yellow("Instance is NULL"));
    auto& initializer = TarrowInitializer::CreateForFirstScene(World());
    EXPECT_EQ(MainPage::GetTarrowStatus(), DebugColorHelper::Yellow("Modules haven't been Collected yet"));
    initializer.CollectModules();
    EXPECT_EQ(MainPage::GetTarrowStatus(), DebugColorHelper::Yellow("Modules haven't been Initialized yet"));
    const auto modules = initializer.AllModules();
    // Two modules are given a status by hand, and at least one more must stay waiting for the
    // summary to have its last part.
    ASSERT_GE(modules.size(), 3u);
    // The returned entries are the initializer's own modules, so a status set here shows up in the
    // page's text without any module being started.
    modules[0]->SetInitializingStatus(ModuleStatus::Ready);
    modules[1]->SetInitializingStatus(ModuleStatus::Error);
    const int waiting = static_cast<int>(modules.size()) - 2;
    const std::string summary = DebugColorHelper::Red("Error 1") + DebugColorHelper::Green(" Ready 1") +
                                DebugColorHelper::Yellow(" Waiting " + std::to_string(waiting));
    EXPECT_EQ(MainPage::GetTarrowStatus(), summary);

    // The listing: the summary, an empty line, then a line per module in registration order.
    const std::string listing = MainPage::GetTarrowStatusWithModules();
    const auto line = [&](size_t i) { return modules[i]->Name + " - " + MainPage::GetModuleInfo(*modules[i]) + "\n"; };
    // Pins one line to literal text. The other expected lines are built with GetModuleInfo, which
    // the page could share, so they would not reveal a mistake inside it.
    EXPECT_EQ(line(0), "Firebase - " + DebugColorHelper::Green("Ready") + DebugColorHelper::White("") + "\n");
    std::string lines;
    for (size_t i = 0; i < modules.size(); ++i) lines += line(i);
    // The whole listing is wrapped in gray, with the coloured parts nested inside it.
    EXPECT_EQ(listing, DebugColorHelper::Gray("Status: " + summary + "\n\n" + lines));
}

TEST_F(DebugPagesTest, MainPageShowsAStartUpFailureInRed) {
    auto& initializer = TarrowInitializer::CreateForFirstScene(World());
    // Collecting modules needs this manager in the scene, so destroying it first makes the
    // collection fail.
    World().Destroy(declination_->Owner());
    // The exception reaches the caller and is also kept by the initializer, where the page finds
    // it afterwards.
    EXPECT_THROW(initializer.CollectModules(), std::runtime_error);
    const std::string shown = MainPage::GetTarrowStatus();
    EXPECT_EQ(shown, DebugColorHelper::Red(ExceptionText::Full(initializer.Exception())));
    // Comparing with the stored exception would also pass for an empty text, so the actual message
    // is looked for as well.
    EXPECT_NE(shown.find("There is no AppDeclinationManager"), std::string::npos);
}

TEST_F(DebugPagesTest, FileCacheRoundsTheTimeLeftUpAndMarksExpiredEntries) {
    // Creating the cache is not enough: until Initialize has run, the page reports it as not ready
    // instead of listing items.
    EXPECT_EQ(DebugMenu::FileCacheDebugMenu::GetStatus(), DebugColorHelper::Yellow("FileCache is NULL"));
    auto* cache = FileCache::CreateInstance();
    EXPECT_EQ(DebugMenu::FileCacheDebugMenu::GetStatus(), DebugColorHelper::Yellow("FileCache is NOT Ready"));
    const auto clock = std::make_shared<TimeProviderMock>();
    cache->Initialize(clock);
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    ASSERT_TRUE(cache->Put("old.png", bytes));
    // "old.png" is stored at 0 and "new.png" at 10.2 seconds, and the clock then moves on to
    // exactly ExpireInSeconds. The old entry has 0 seconds left and counts as expired; the new one
    // has 10.2 left, which rounds up to 11.
    clock->AdvanceSeconds(10.2);
    ASSERT_TRUE(cache->Put("new.png", bytes));
    clock->AdvanceSeconds(FileCache::ExpireInSeconds - 10.2);

    const std::string status = DebugMenu::FileCacheDebugMenu::GetStatus();
    const std::string expired = "Expires in <b>" + DebugColorHelper::Red("EXPIRED") + "</b> seconds\n\n";
    const std::string eleven = "Expires in <b>" + DebugColorHelper::White("11") + "</b> seconds\n\n";
    std::string items;
    DebugValueText::AppendValue(items, "Items ", 2);
    // Builds the text expected for one file. The date is read from the cache itself, whose items
    // stand in the order they were stored: index 0 for "old.png", 1 for "new.png".
    const auto entry = [&](const std::string& file, const std::string& expires) {
        std::string text;
        DebugValueText::AppendValue(text, "File", file);
        DebugValueText::AppendDate(text, "Last Modified Date",
                                   cache->Items()[file == "old.png" ? 0 : 1].LastModifiedDate);
        return text + expires;
    };
    EXPECT_EQ(status, DebugColorHelper::Gray(items + "\n" + entry("old.png", expired) + entry("new.png", eleven)));
}

TEST_F(DebugPagesTest, LocalizationPageFollowsTheLanguageAndItsPickerSwitchesIt) {
    namespace Loc = Quorvin::Localization::Core;
    Loc::LocalizationController::SetPlatform(ServiceLocator<Platform::PreferenceStore>::Instance(),
                                             Platform::DeviceLanguage::English, "Hearts Desktop");
    auto settings = std::make_shared<Loc::LocalizationSettings>();
    // Gives each language two keys, one with a star and one without, so the listing shows both
    // forms: "qv_menu*title" appears as "title", and "plain" stays whole.
    const auto dictionary = [](Platform::DeviceLanguage language, const char* title) {
        auto made = std::make_shared<Loc::LocalizationDictionary>();
        made->language = language;
        made->data.Set("qv_menu*title", title);
        made->data.Set("plain", "Plain");
        return made;
    };
    // The picker lists English first and then the additional languages in the order they are
    // added, so German is option 1 and French option 2. The indices used below depend on this.
    settings->englishLanguageDictionary = dictionary(Platform::DeviceLanguage::English, "Menu");
    settings->additionalLanguageDictionary.push_back(dictionary(Platform::DeviceLanguage::German, "Menü"));
    settings->additionalLanguageDictionary.push_back(dictionary(Platform::DeviceLanguage::French, "Carte"));
    Loc::LocalizationController::RegisterSettings(settings);
    Loc::LocalizationController::ChangeLanguageWithoutSave(Platform::DeviceLanguage::English);

    MakeGate(true);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<DebugMenu::LocalizationControllerDebugMenu>(menu);
    auto& status = Row<TextControl>(page, 0);
    // A function row has no value until its first refresh, which is why time has to pass before
    // this text is read.
    EXPECT_EQ(Refreshed(status), "Controller language: English") << "from its first refresh";
    EXPECT_EQ(Row<TextControl>(page, 1).ValueText->GetText(), "Detected app language: English (en)");
    auto& picker = Row<DropdownControl>(page, 2);
    EXPECT_EQ(picker.GetDropdown()->Options(), (std::vector<std::string>{"English", "German", "French"}));
    EXPECT_EQ(picker.GetDropdown()->Value(), 0);
    ASSERT_NE(page.Strings(), nullptr);
    EXPECT_EQ(page.Strings()->ValueText->GetText(),
              DebugColorHelper::Gray("title : " + DebugColorHelper::White("Menu") + "\nplain : " +
                                     DebugColorHelper::White("Plain") + "\n"));

    picker.GetDropdown()->SetValue(2);
    EXPECT_EQ(Loc::LocalizationController::CurrentLanguage(), Platform::DeviceLanguage::French);
    EXPECT_EQ(Refreshed(status), "Controller language: French");
    EXPECT_NE(page.Strings()->ValueText->GetText().find(DebugColorHelper::White("Carte")), std::string::npos)
        << "the listing follows the update event";
    picker.GetDropdown()->SetValue(0);
    EXPECT_EQ(Loc::LocalizationController::CurrentLanguage(), Platform::DeviceLanguage::English);
    // There are three options, so index 7 maps to no language and the current one stays.
    page.ChangeLanguage(7);
    EXPECT_EQ(Loc::LocalizationController::CurrentLanguage(), Platform::DeviceLanguage::English) << "not mapped";

    // Built while German is in use, the picker shows German without switching anything.
    Loc::LocalizationController::ChangeLanguageWithoutSave(Platform::DeviceLanguage::German);
    // The frame lets the old menu go before the next one is made. From here on menu, page, status
    // and picker refer to destroyed objects and must not be used.
    World().Destroy(menu.Owner());
    Frame();
    auto& again = ShowPage<DebugMenu::LocalizationControllerDebugMenu>(MakeMenu());
    // German is option 1. Setting the picker to it must not fire its callback; a page that merely
    // opens should not change the language.
    EXPECT_EQ(Row<DropdownControl>(again, 2).GetDropdown()->Value(), 1);
    EXPECT_EQ(Loc::LocalizationController::CurrentLanguage(), Platform::DeviceLanguage::German);
    // The controller is static and would carry these dictionaries and the chosen language into
    // later tests.
    Loc::LocalizationController::Reset();
}

TEST_F(DebugPagesTest, ProfilerOnOffOnMakesASecondOverlayAndDestroysTheFirst) {
    MakeGate(true);
    Menu& menu = MakeMenu();
    auto& info = ShowPage<InfoPage>(menu);
    auto& profiler = Row<ToggleControl>(info, 0);
    ASSERT_EQ(profiler.LabelText->GetText(), "Profiler");
    const auto overlays = [&] { return World().FindObjectsOfType<DebugMenu::FrameRateOverlay>().size(); };
    EXPECT_EQ(overlays(), 0u);
    profiler.Toggle->SetIsOn(true);
    // A handle, not a plain pointer: it turns false once its object is destroyed, which the check
    // after switching off relies on.
    Engine::Handle<Engine::GameObject> first = info.Overlay();
    ASSERT_TRUE(first);
    Frame();
    EXPECT_EQ(overlays(), 1u);
    profiler.Toggle->SetIsOn(false);
    // The count is read after a frame, because the destroyed overlay leaves the world with the
    // frame and not inside the switch's own call.
    Frame();
    EXPECT_FALSE(first) << "switched off destroys it";
    EXPECT_EQ(overlays(), 0u);
    profiler.Toggle->SetIsOn(true);
    Frame();
    // The first overlay is gone, so this is a new one. The count of 1 shows that nothing was left
    // over from the first round.
    ASSERT_NE(info.Overlay(), nullptr);
    EXPECT_EQ(overlays(), 1u);
}

TEST_F(DebugPagesTest, MissingResourcesAreLoggedAndTheRowsStaySane) {
    Versioning::Version::ResetForTests();
    MakeGate(true);
    Menu& menu = MakeMenu();
    auto& main = ShowPage<MainPage>(menu);
    auto& version = Row<TextControl>(main, 0);
    EXPECT_EQ(version.LabelText->GetText(), "QV Version:");
    EXPECT_EQ(version.ValueText->GetText(), "");
    EXPECT_TRUE(LoggedContaining("Can't Read Tarrow Version File"));

    auto& info = ShowPage<InfoPage>(menu);
    // Replaced only after both pages are up, so the lookup made by the switch is what meets a
    // store without the overlay. Done earlier, it could affect the building of the pages
    // themselves.
    ServiceLocator<Engine::AssetStore>::SetInstance(std::make_shared<Engine::AssetStore>(root_.Path()));
    auto& profiler = Row<ToggleControl>(info, 0);
    profiler.Toggle->SetIsOn(true);
    EXPECT_TRUE(LoggedContaining("InfoPage: no \"FrameRateOverlay\" resource"));
    EXPECT_EQ(info.Overlay(), nullptr);
    // The switch was set on, found no resource and had to be put back by the page. Left on, it
    // would claim an overlay that does not exist.
    EXPECT_FALSE(profiler.Toggle->IsOn()) << "the switch shows the profiler is off";
    // Puts the fixture's store back both for the second attempt below and because the locator is
    // shared.
    ServiceLocator<Engine::AssetStore>::SetInstance(assets_);
    profiler.Toggle->SetIsOn(true);
    EXPECT_NE(info.Overlay(), nullptr) << "a later switch tries again";
    Frame();
}

TEST_F(DebugPagesTest, InfoListsItsFifteenFactsAndLogsTheToken) {
    std::string text;
    {
        // Lives just for this block. Its UI thread is drained and the native class released before
        // the closing brace destroys it, so neither outlasts the object it works with.
        Platform::Android::DesktopAndroid android{device_};  // answers the operating system's version
        text = InfoPage::GetInfo();
        android.UiThread().WaitIdle();
        NativeAndroid::ReleaseNativeClass();
    }
    // Colouring an empty string leaves the opening and closing tags side by side. Everything
    // before "</" is therefore the opening tag, and its length is also where the first label
    // starts.
    const std::string gray = DebugColorHelper::Gray("");
    const auto open = gray.find("</");
    // rfind with position 0 can match at the very start alone, which makes this a "starts with"
    // check.
    ASSERT_EQ(text.rfind(gray.substr(0, open), 0), 0u) << "in gray";
    std::vector<std::string> labels;
    size_t start = open;
    // Takes the text one line at a time. What follows the last line break, the closing tag
    // included, is not taken as a line.
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = text.substr(start, end - start);
        // The label is cut at the first colon and keeps any space before it. That is why "Version
        // " and "Build Number" differ in the list below.
        labels.push_back(line.substr(0, line.find(':')));
    }
    const std::vector<std::string> expected = {
        "Company Name ", "Product Name ", "Product Name Localized ", "Identifier ", "Version ", "Build Number",
        "BuildGUID", "Build Options", "Device Language ", "Device Name ", "Device Model ", "Native.DeviceModel ",
        "Operating System ", "Engine Version ", "Os version "};
    EXPECT_EQ(labels, expected);

    EXPECT_EQ(InfoPage::GetFirebaseTokenId(), "None") << "no Firebase module";
    InfoPage::LogToken();
    EXPECT_TRUE(LoggedContaining("Firebase Token Id: None"));
}

TEST_F(DebugPagesTest, LocalizationKeysShowTheirPartAfterTheStar) {
    EXPECT_EQ(DebugMenu::LocalizationControllerDebugMenu::ShownKey("qv_settings*title"), "title");
    // A key without a star has no part to cut off and is shown whole.
    EXPECT_EQ(DebugMenu::LocalizationControllerDebugMenu::ShownKey("plain_key"), "plain_key");
}

TEST_F(DebugPagesTest, RemoteConfigValuesAsTheyShow) {
    struct Case {
        std::optional<std::string> Value;
        std::string Shown;
    };
    // Valid JSON is laid out again with two spaces per level, and a bare number such as 42 comes
    // out unchanged. Text that does not parse is shown as it is. An empty value and an absent one
    // look the same: the red words.
    const Case cases[] = {
        {R"({"a":1,"b":[true]})", "{\n  \"a\": 1,\n  \"b\": [\n    true\n  ]\n}"},
        {"42", "42"},
        {"not json {", "not json {"},
        {"", DebugColorHelper::Red("empty string")},
        {std::nullopt, DebugColorHelper::Red("empty string")},
    };
    for (const auto& c : cases) EXPECT_EQ(RemoteConfigSystemDebugMenu::ShownText(c.Value), c.Shown) << c.Shown;
}

TEST_F(DebugPagesTest, SwitchingCachingOffAsksToFetchAndFetchStartsAFreshAttempt) {
    StartRemoteConfig(R"({"Alpha": "1"})");
    // Stands in for the native dialogs and records each request as one line, so the test can read
    // the question and give the answer itself. It is taken out again at the end because the
    // instance is shared.
    const auto popups = std::make_shared<RecordingNativePopups>();
    Modules::NativePopups::NativePopups::SetInstance(popups);
    MakeGate(true);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<RemoteConfigSystemDebugMenu>(menu);
    auto& caching = Row<ToggleControl>(page, 1);
    ASSERT_EQ(caching.LabelText->GetText(), "Caching");
    EXPECT_FALSE(caching.Toggle->IsOn());
    caching.Toggle->SetIsOn(true);
    EXPECT_TRUE(DataCache::HasData("CachingEnabled"));
    // Switching caching on stores the flag and asks nothing. The question belongs to switching it
    // off.
    EXPECT_TRUE(popups->Lines.empty());

    // Counts taken before the switch, because start-up has already fetched and built the list. The
    // checks below look at the difference.
    const auto fetches = RemoteConfig().Calls("FetchAsync").size();
    const int rebuilds = page.Rebuilds();
    caching.Toggle->SetIsOn(false);
    EXPECT_FALSE(DataCache::HasData("CachingEnabled"));
    // A recorded line holds the title, the message, the accepting button and the refusing button,
    // separated by bars.
    ASSERT_EQ(popups->Lines, std::vector<std::string>{"Remote config | Caching was disabled. Do you want to fetch "
                                                      "the remote config now? | Fetch | Cancel"});
    EXPECT_EQ(RemoteConfig().Calls("FetchAsync").size(), fetches) << "nothing fetched before the answer";
    // Plays a press on "Fetch".
    popups->Positive();
    // Accepting clears the flag at once. Without this check the wait below could pass on the flag
    // left by the start-up fetch and prove nothing about the new one.
    EXPECT_FALSE(RemoteConfigSystem::Instance()->InitialFetchDone());
    ASSERT_TRUE(RunUntil([] { return RemoteConfigSystem::Instance()->InitialFetchDone(); }));
    EXPECT_EQ(RemoteConfig().Calls("FetchAsync").size(), fetches + 1);
    EXPECT_EQ(page.Rebuilds(), rebuilds + 1) << "the list follows the new config";
    Modules::NativePopups::NativePopups::SetInstance(nullptr);
}

TEST_F(DebugPagesTest, RemoteConfigRebuildsOncePerConfigReadyAndFoldsEachEntry) {
    // The value of Alpha is a string that itself contains JSON, hence the escaped quotes. The page
    // parses the inner text and shows it indented.
    StartRemoteConfig(R"({"Alpha": "{\"x\":1}"})");
    MakeGate(true);
    Menu& menu = MakeMenu();
    auto& page = ShowPage<RemoteConfigSystemDebugMenu>(menu);
    Frame();
    const int first = page.Rebuilds();
    ASSERT_GE(first, 1);
    // Hides and shows the page three times before the event is raised. If every showing added
    // another listener and hiding left it in place, one event would rebuild the list several
    // times.
    for (int shown = 0; shown < 3; ++shown) {
        menu.OnTabSelected(0);
        Frame();
        menu.OnTabSelected(TabIndex(menu, "Remote Config"));
        Frame();
    }
    // Read after the showings, since a showing may rebuild the list on its own account. Only the
    // rebuild caused by the event is measured.
    const int afterShowings = page.Rebuilds();
    RemoteConfigSystem::Instance()->OnConfigReady().Raise();
    EXPECT_EQ(page.Rebuilds(), afterShowings + 1) << "one rebuild per config-ready";

    // Status, Caching, then per key: the key button, a folded "Copy" and a folded value.
    const auto& rows = page.Rows();
    bool sawAlpha = false;
    // Starts past the two fixed rows and moves one key at a time. The condition i + 2 < size keeps
    // all three rows of a group in range.
    for (size_t i = 2; i + 2 < rows.size(); i += 3) {
        auto* key = dynamic_cast<DebugMenu::Controls::ButtonControl*>(rows[i].Get());
        auto* value = dynamic_cast<DebugMenu::Controls::TextControl*>(rows[i + 2].Get());
        ASSERT_TRUE(key && value);
        EXPECT_FALSE(value->Owner().ActiveSelf()) << "folded";
        EXPECT_FALSE(rows[i + 1]->Owner().ActiveSelf()) << "folded";
        // The config may hold other keys too. Their rows are checked for being folded, but the
        // value and the click are tested on Alpha alone.
        if (key->LabelText->GetText() != "Alpha") continue;
        sawAlpha = true;
        EXPECT_EQ(value->ValueText->GetText(), "{\n  \"x\": 1\n}");
        // The key's button unfolds its own rows, so the value hidden a moment ago becomes active.
        key->Click();
        EXPECT_TRUE(value->Owner().ActiveSelf());
    }
    // Without this the test would also pass when the loop met no Alpha row, or no rows at all.
    EXPECT_TRUE(sawAlpha);
}

}  // namespace
