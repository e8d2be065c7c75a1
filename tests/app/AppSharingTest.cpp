// Sharing and cross promotion in the app a person runs, tried as a new user would: the settings' Share
// entry and the end-of-game share button send the shipped texts to the first installed messenger of the
// US order, or open the chooser; the settings' more-games entry shows the next promoted game at each
// showing and reports it; pictures of settings and of the two debug pages.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppDriver.h"
#include "ReferencePicture.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromoDebugMenu.h"
#include "Tarrow/Modules/DeviceApps/DeviceAppsDebugMenuPage.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/StartupHookRegistrar.h"
#include "game/session/GameTasks.h"
#include "platform/Files.h"
#include "platform/android/DesktopAndroid.h"
#include "platform/sdk/SdkRecorder.h"
#include "screens/panels/UiEndGamePanel.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/sheet/UiUtilsSwitcher.h"

namespace {


// Builds the app with a chosen list of installed packages, works its buttons, and reads the
// outcome from two recorders: the share requests of the desktop Android and the calls made to the
// SDKs. The share test runs a fresh app and folder for each case, while the other two tests run
// one app over the fixture's folder. Settings are opened and closed through helpers that wait for
// the sheet, because its entries can be pressed only once it is shown and each new showing has to
// start from a closed sheet.
constexpr const char* kMessenger = "com.facebook.orca";
constexpr const char* kWhatsApp = "com.whatsapp";
constexpr const char* kLink = "https://play.google.com/store/apps/details?id=com.tarrow.hearts";

class AppSharingTest : public ::testing::Test {
protected:
    // The whole text is compared: one of the two messages, a blank line, then the link. Either
    // message passes, since the tests do not fix which one is picked.
    static bool IsShippedMessage(const std::string& text) {
        for (const char* message : {"I'm playing Hearts: dodge the hearts and the queen of spades, or shoot the moon!",
                                    "Fancy a round of Hearts? Try to beat my score."})
            if (text == std::string(message) + "\n\n" + kLink) return true;
        return false;
    }
    // Passing true lets the search find the settings while their sheet is hidden, which is the
    // case before each showing.
    static Hearts::UiUtilitySettings& Settings(HeartsApp::App& app) {
        return *app.World().FindObjectOfType<Hearts::UiUtilitySettings>(true);
    }
    // Show only starts the showing. The result is false if it has not finished within the limit,
    // so callers assert on it before they touch an entry.
    static bool ShowSettings(HeartsApp::App& app) {
        auto& settings = Settings(app);
        settings.Show(true);
        return AppDriver::RunUntil(app, [&] { return settings.HasFinishedShowing(); }, 40);
    }
    // HideAll only starts the hiding; the wait lasts until the content is inactive, so that the
    // next Show counts as a new showing and the sheet no longer covers the table.
    static void CloseSheet(HeartsApp::App& app) {
        auto* sheet = app.World().FindObjectOfType<Hearts::UiUtilsSwitcher>(true);
        sheet->HideAll();
        AppDriver::RunUntil(app, [&] { return !sheet->Content->Owner().ActiveSelf(); }, 40);
    }

    TempFolder data;
};

TEST_F(AppSharingTest, BothShareButtonsSendTheShippedTextsToTheFirstInstalledMessengerOrTheChooser) {
    struct Case {
        const char* name;
        std::vector<std::string> installed;
        std::string target;  // "" the chooser
    };
    // The case with both packages settles the order, and the one with WhatsApp alone shows the
    // step down to the next messenger.
    const std::vector<Case> cases = {
        {"neither messenger: the chooser", {}, ""},
        {"both: Messenger first in the US", {kMessenger, kWhatsApp}, kMessenger},
        {"WhatsApp only", {kWhatsApp}, kWhatsApp},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder for each case keeps saved data from reaching the next one. It is declared
        // before the app and so outlives it.
        TempFolder folder;
        auto setup = AppDriver::SetupFor(folder);
        // Replaces the installed list, and has to happen before the app is constructed from this
        // setup.
        setup.InstalledPackages = c.installed;
        HeartsApp::App app{setup};
        ASSERT_TRUE(AppDriver::OpenTable(app));
        ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }, 200));
        ASSERT_TRUE(Tarrow::Modules::Sharing::ShareManager::Instance().Config().has_value()) << "the shipped value";

        ASSERT_TRUE(ShowSettings(app));
        auto& settings = Settings(app);
        ASSERT_TRUE(AppDriver::Pressable(settings.Share.Get())) << "shown: the declination enables sharing";
        settings._scrollRect->SetVerticalNormalizedPosition(0);  // the entry is near the end of the list
        app.Step(0.1);
        AppDriver::Press(app, *settings.Share.Get());
        // The settings entry sends its request with a delay: nothing may be recorded right after
        // the press, and exactly one request must be there 0.3 s later.
        EXPECT_TRUE(app.Android().Shares().Requests().empty()) << "0.2 s later";
        app.Step(0.3);
        ASSERT_EQ(app.Android().Shares().Requests().size(), 1u) << "the settings' entry";
        CloseSheet(app);

        auto* panel = app.World().FindObjectOfType<Hearts::UiEndGamePanel>(true);
        ASSERT_NE(panel, nullptr);
        // Shows the board directly instead of playing a game to its end; the two seconds let it
        // come in before its button is tested.
        panel->Show();
        app.Step(2);
        ASSERT_TRUE(AppDriver::Pressable(panel->Share.Get()));
        AppDriver::Press(app, *panel->Share.Get());
        app.Step(0.1);

        const auto requests = app.Android().Shares().Requests();
        ASSERT_EQ(requests.size(), 2u) << "one a button";
        // The first request came from settings and the second from the board. Both must meet the
        // same expectations.
        for (const auto& request : requests) {
            // A request without a target stands for the chooser, and value_or turns it into the
            // empty string that the case table uses.
            EXPECT_EQ(request.Target.value_or(""), c.target);
            EXPECT_TRUE(IsShippedMessage(request.Text)) << request.Text;
            if (c.target.empty()) {
                EXPECT_EQ(request.Title, "Share Hearts via");
                EXPECT_EQ(request.Subject, "Hearts, the classic card game");
            }
            // The game's logo goes to WhatsApp and the chooser, not to Messenger.
            if (c.target == kMessenger) {
                EXPECT_TRUE(request.File.empty());
            } else {
                // Takes what follows the last slash, so "a/b/Image.png" gives "Image.png" and the
                // folder does not matter. Without a slash, npos + 1 wraps to 0 and the whole
                // string is compared.
                EXPECT_EQ(request.File.substr(request.File.rfind('/') + 1), "Image.png");
                EXPECT_TRUE(Platform::Files::Exists(request.File));
            }
        }
        AppDriver::PastStartUpChecks(app);
        // Ends this case's app before the loop builds the next one, as the app's singletons are
        // shared by the whole process.
        app.Quit();
    }
}

TEST_F(AppSharingTest, TheMoreGamesEntryShowsTheNextGameAtEachShowingAndReportsIt) {
    HeartsApp::App app{AppDriver::SetupFor(data)};
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }, 200));
    using Tarrow::Modules::CrossPromotion::CrossPromo;
    ASSERT_NE(CrossPromo::Instance(), nullptr);
    ASSERT_TRUE(CrossPromo::Instance()->Ready());
    const auto& entries = CrossPromo::Instance()->Entries();
    ASSERT_GE(entries.size(), 8u);
    EXPECT_TRUE(std::none_of(entries.begin(), entries.end(), [](const auto& e) { return e->Id == "com.tarrow.hearts"; }))
        << "the running game is not promoted";

    auto& settings = Settings(app);
    std::vector<std::string> shown;
    for (int showing = 0; showing < 3; ++showing) {
        ASSERT_TRUE(ShowSettings(app));
        ASSERT_TRUE(settings.FeaturedIcon && settings.FeaturedIcon->CurrentEntry());
        shown.push_back(settings.FeaturedIcon->CurrentEntry()->Id);
        const auto& sprite = settings.FeaturedIcon->image->GetSprite();
        ASSERT_TRUE(sprite.has_value());
        // The drawn icon has to belong to the entry whose id was just noted, so the picture and
        // the reported game cannot drift apart.
        EXPECT_EQ(sprite->Texture, settings.FeaturedIcon->CurrentEntry()->Icon->Texture);
        EXPECT_TRUE(settings.MoreGamesButton->Owner().ActiveInHierarchy());
        EXPECT_TRUE(settings.MoreGamesButton->IsInteractable()) << "it opens the mini store";
        // Without closing, the next round would not be a new showing and the game would have no
        // reason to change.
        CloseSheet(app);
    }
    // Only neighbouring showings are compared; the first and third are not required to differ.
    EXPECT_NE(shown[0], shown[1]);
    EXPECT_NE(shown[1], shown[2]);
    // Read before the sheet is shown again below, because a further showing reports a further game
    // and the last impression would no longer match the last id in shown.
    const auto impressions = Platform::Sdk::SdkRecorder::Instance().Calls("appsflyer", "recordCrossPromoteImpression");
    ASSERT_GE(impressions.size(), 3u);
    for (const auto& call : impressions)
        EXPECT_EQ(std::get<std::string>(call.Arguments.at(1)), "com.tarrow.hearts-settings-button-icon");
    EXPECT_EQ(std::get<std::string>(impressions.back().Arguments.at(0)), shown.back());
    const auto events = Platform::Sdk::SdkRecorder::Instance().Calls("firebase_analytics", "LogEvent");
    // Other events are logged too, so one with this name anywhere in the list is enough.
    EXPECT_TRUE(std::any_of(events.begin(), events.end(), [](const auto& call) {
        return std::get<std::string>(call.Arguments.at(0)) == "qv_cp_impression";
    }));

    // This is the fourth showing, so the picture holds the game after the three above. Changing
    // the number of rounds in the loop can change the picture.
    ASSERT_TRUE(ShowSettings(app));
    settings._scrollRect->SetVerticalNormalizedPosition(0);
    app.Step(0.1);
    auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app.Renderer());
    ASSERT_NE(target, nullptr);
    ReferencePicture::Expect(*target, "app/settings-more-games");
    app.Quit();
}

TEST_F(AppSharingTest, PicturesOfTheCrossPromoAndDeviceAppsPages) {
    auto setup = AppDriver::DebugDeviceSetupFor(data, "tester-phone");
    // Adds to the device's own packages instead of replacing them; the installed mark checked
    // below depends on this entry.
    setup.InstalledPackages.push_back("com.tarrow.solitaire");
    HeartsApp::App app{setup};
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::RunUntil(app, [] { return !Hearts::GameTasks::Instance()->IsFurtherTask(); }, 200));
    auto* menu = Tarrow::DebugMenu::DebugMenuSystem::Instance();
    ASSERT_NE(menu, nullptr);
    // The key press is posted to the world, so it arrives while the next step runs and not between
    // frames. The step must follow while app is still in scope.
    app.World().PostAfter(std::chrono::nanoseconds{0}, [&app] { app.World().GetKeyboard().Press('d'); });
    app.Step(0.05);
    ASSERT_TRUE(menu->IsOpened());
    // Finds the tab by the page's address, not its title. The distance from the first page is the
    // index, so the third page gives 2. The page must already be in the menu's list, which is why
    // CreatePage comes first.
    const auto open = [&](auto* page) {
        const auto tab = std::find_if(menu->Pages().begin(), menu->Pages().end(),
                                      [&](const auto& p) { return p.Get() == page; });
        ASSERT_NE(tab, menu->Pages().end());
        menu->OnTabSelected(static_cast<int>(tab - menu->Pages().begin()));
        app.Step(1.1);  // past the function rows' first refresh
        app.Step(0.05);
    };
    auto* target = dynamic_cast<Engine::OffscreenRenderer*>(&app.Renderer());
    ASSERT_NE(target, nullptr);

    auto* cross = menu->CreatePage<Tarrow::Modules::CrossPromotion::CrossPromoDebugMenu>();
    open(cross);
    const std::string text = Tarrow::Modules::CrossPromotion::CrossPromoDebugMenu::DataText();
    EXPECT_NE(text.find("ResourceProvider: LocalAssetResourceProvider"), std::string::npos);
    EXPECT_NE(text.find("SortingProvider: RemoteConfigSortingProvider"), std::string::npos);
    // The match stops at the colour tag's opening, so the colour itself may change; the next check
    // looks for the mark that the tag encloses.
    EXPECT_NE(text.find("Solitaire Grove, com.tarrow.solitaire, <color="), std::string::npos) << text;
    EXPECT_NE(text.find(">installed</color>"), std::string::npos) << "the installed game is marked";
    ReferencePicture::Expect(*target, "app/debug-menu-cross-promo");

    auto* apps = menu->CreatePage<Tarrow::Modules::DeviceApps::DeviceAppsDebugMenuPage>();
    open(apps);
    ASSERT_GE(apps->Rows().size(), 10u) << "the header, the test app and each database game";
    ReferencePicture::Expect(*target, "app/debug-menu-device-apps");
    app.Quit();
}

}  // namespace
