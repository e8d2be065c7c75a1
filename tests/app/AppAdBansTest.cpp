// The ad bans and overlays in the app the person runs: settings, the utility sheet and the end-of-round
// panel add and lift their bans in the process-wide registry, with its events, and the library
// configuration names both overlay templates of the ad screens.
#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Ui/ImageRotator.h"
#include "Tarrow/Utilities/EnumNames.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Ui/EventSystem.h"
#include "screens/panels/UiEndRoundPanel.h"
#include "screens/panels/UiMenuPanel.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/sheet/UiUtilsSwitcher.h"

namespace {

using Tarrow::QVAdType;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBan;
using Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager;
using ::testing::ElementsAre;
using ::testing::UnorderedElementsAre;

// Drives the whole app and checks the ban registry in two ways: by its events, kept as lines of
// text, and by CanBeShown, which gives the resulting state. A test empties the list before the
// action it is interested in, so the lines it then compares belong to that action. The registry is
// shared by the whole process, so the fixture resets it and takes its listeners off again.
class AppAdBansTest : public ::testing::Test {
protected:
    AppAdBansTest() {
        // The app member is already built when this body runs, so bans added during its
        // construction are dropped here and the listeners hear only later changes.
        AdVisibilityBanManager::Reset();
        AdVisibilityBanManager::OnVisibilityBanAdded().Subscribe(Listener("added"));
        AdVisibilityBanManager::OnVisibilityBanRemoved().Subscribe(Listener("removed"));
    }
    ~AppAdBansTest() override {
        // Must happen before the members go: events is destroyed before app, so a ban lifted while
        // the app shuts down would otherwise be written to a dead list.
        AdVisibilityBanManager::OnVisibilityBanAdded().Unsubscribe(Listener("added"));
        AdVisibilityBanManager::OnVisibilityBanRemoved().Unsubscribe(Listener("removed"));
        AdVisibilityBanManager::Reset();
    }

    // Builds a new delegate on each call. The fixture pointer and the name beside the function
    // identify it, so Unsubscribe can match one made afresh although two lambdas can't be
    // compared.
    Tarrow::Delegate<void(QVAdType, const AdVisibilityBan&)> Listener(const std::string& what) {
        return {this, what, [this, what](QVAdType type, const AdVisibilityBan& ban) {
                    events.push_back(what + " " + Tarrow::EnumNames::ToString(type) + " " + ban.BanReason());
                }};
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
    // Looks without emptying the list, so a test can wait for one line and then use Take to check
    // that nothing else came with it.
    bool Seen(const std::string& event) {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    // Declared before app, which is set up on this folder, so the folder is still there while the
    // app is being destroyed.
    TempFolder data;
    HeartsApp::App app{AppDriver::SetupFor(data)};
    std::vector<std::string> events;
};

TEST_F(AppAdBansTest, SettingsAndTheSheetHoldTheirBansWhileOpen) {
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto& menu = AppDriver::Find<Hearts::UiMenuPanel>(app);
    ASSERT_TRUE(AppDriver::RunUntil(
        app, [&] { return AppDriver::Pressable(menu.SettingsButton.Get()); }, 200));
    ASSERT_TRUE(AppDriver::AdsStarted(app)) << "its own ban lifted";
    // Throws away the lines from start-up, so the next Take holds only what opening the settings
    // did.
    Take();
    AppDriver::Press(app, *menu.SettingsButton.Get());
    auto& settings = AppDriver::Find<Hearts::UiUtilitySettings>(app);
    ASSERT_TRUE(AppDriver::RunUntil(
        app, [&] { return settings.IsShown && settings.HasFinishedShowing(); }, 40));
    // Banner is held twice, by the sheet and by the settings, and MediumRect once. Both Banner
    // bans have to be lifted before a banner can be shown again. The order in which they arrive is
    // left open.
    EXPECT_THAT(Take(), UnorderedElementsAre("added Banner Utility Panel Open",
                                             "added MediumRect Utility Panel Open", "added Banner Settings"));
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(QVAdType::Banner));
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(QVAdType::MediumRect));

    auto& sheet = AppDriver::Find<Hearts::UiUtilsSwitcher>(app);
    // The back key, as Escape gives it on the desktop.
    app.World().PostAfter(std::chrono::nanoseconds{0},
                          [this] { Engine::Ui::EventSystem::Find(app.World())->BackKeyPressed(); });
    ASSERT_TRUE(AppDriver::RunUntil(
        app, [&] { return !sheet.Content->Owner().ActiveSelf(); }, 40));
    EXPECT_THAT(Take(), UnorderedElementsAre("removed Banner Settings", "removed Banner Utility Panel Open",
                                             "removed MediumRect Utility Panel Open"));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(QVAdType::Banner));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(QVAdType::MediumRect));
}

TEST_F(AppAdBansTest, TheEndOfRoundPanelHoldsTheFootersBanUntilTheNextRoundStarts) {
    ASSERT_TRUE(AppDriver::OpenTable(app));
    ASSERT_TRUE(AppDriver::AdsStarted(app)) << "its own ban lifted";
    Take();
    ASSERT_TRUE(AppDriver::PlayUntil(app, [&] { return AppDriver::Game().RoundFinished(); }));
    // The round being finished is not yet the panel being up, so the ban's own event is waited
    // for.
    ASSERT_TRUE(AppDriver::RunUntil(
        app, [&] { return Seen("added Banner End Round Panel"); }, 200, 0.05));
    // Exactly one line: unlike the utility sheet, this panel leaves MediumRect alone.
    EXPECT_THAT(Take(), ElementsAre("added Banner End Round Panel"));
    EXPECT_FALSE(AdVisibilityBanManager::CanBeShown(QVAdType::Banner));
    ASSERT_TRUE(AppDriver::RunUntil(
        app, [&] { return AppDriver::LiveButton(app, &Hearts::UiEndRoundPanel::Continue); }, 200, 0.05));
    // Looked up again because the wait keeps only a yes or no; the wait has just shown that there
    // is a button to dereference.
    AppDriver::Press(app, *AppDriver::LiveButton(app, &Hearts::UiEndRoundPanel::Continue));
    // The press alone doesn't settle it: the ban is lifted some steps later, so the test waits for
    // the removal before reading the list.
    ASSERT_TRUE(AppDriver::RunUntil(
        app, [&] { return Seen("removed Banner End Round Panel"); }, 200, 0.05));
    EXPECT_THAT(Take(), ElementsAre("removed Banner End Round Panel"));
    EXPECT_TRUE(AdVisibilityBanManager::CanBeShown(QVAdType::Banner));
}

TEST_F(AppAdBansTest, TheLibraryConfigurationFindsBothOverlayTemplates) {
    ASSERT_TRUE(AppDriver::OpenTable(app));
    const auto* config = Tarrow::TarrowConfig::Instance();
    ASSERT_NE(config, nullptr);
    const auto assets = Tarrow::ServiceLocator<Engine::AssetStore>::Instance();
    ASSERT_NE(assets, nullptr);
    EXPECT_TRUE(assets->HasTemplate(config->Templates.FullscreenAdInteractionBlocker));
    EXPECT_TRUE(assets->HasTemplate(config->Templates.FastRewardedLoadingScreen));

    // Starts before the overlays are built, so a complaint about a configured template is caught;
    // an entry at a level other than Info fails the test with its own text.
    LogCapture log;
    Tarrow::Modules::Advertisement::Ui::AdsUi ui(app.World(), *assets,
                                                 config->Templates.FastRewardedLoadingScreen,
                                                 config->Templates.FullscreenAdInteractionBlocker);
    for (const auto& entry : log.Take()) EXPECT_EQ(entry.Level, Platform::LogLevel::Info) << entry.Message;
    ASSERT_NE(ui.BlockerActivatorComponent(), nullptr);
    ASSERT_NE(ui.LoadingScreen(), nullptr);
    EXPECT_NE(
        ui.LoadingScreen()->GetComponentInChildren<Tarrow::Modules::Advertisement::Ui::ImageRotator>(true),
        nullptr);

    // Shown over the table, the blocker takes a tap once its window has passed.
    int taps = 0;
    ui.ShowBlocker([&] { ++taps; });
    app.Step(3.5);
    AppDriver::Tap(app, *ui.BlockerActivatorComponent()->Owner().GetComponent<Engine::Ui::RectTransform>());
    // One tap gives one call, and the blocker has switched itself off without being told to.
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(ui.BlockerActivatorComponent()->Owner().ActiveSelf());
}

}  // namespace
