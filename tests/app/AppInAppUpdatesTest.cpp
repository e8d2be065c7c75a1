// In-app updates in the app: switched on by the data folder's remote-config.json, an update scripted by
// sdk/in-app-update.json and seen three days ago. The launch offers it, the flexible download runs while
// the game is played, and the next end of a round installs it ahead of every other queued prompt.
#include <gmock/gmock.h>

#include "AppDriver.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateController.h"
#include "Tarrow/Time/DateTime.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/PreferenceStore.h"
#include "platform/android/DesktopAndroid.h"
#include "platform/sdk/FirebaseRemoteConfig.h"
#include "platform/sdk/PlayInAppUpdates.h"

namespace {

using Tarrow::Modules::InAppUpdates::InAppUpdateController;
using Tarrow::Modules::InAppUpdates::UpdateState;

// Scripts a store update through files written before the app exists, then follows it through the
// app. The remote config, the update script and the saved preferences must all be in place first,
// because the launch acts on them. From there the test waits for the download, checks that it has
// queued its completion without installing, and plays until a round end triggers the install.
TEST(AppInAppUpdatesTest, AScriptedUpdateDownloadsFlexiblyAndInstallsAtTheNextRoundEnd) {
    TempFolder data;
    const std::string folder = Platform::DataFolders::UnderRoot(data.Path()).DataPath();
    ASSERT_TRUE(Platform::Files::CreateDirectories(folder + "/sdk"));
    ASSERT_TRUE(Platform::Files::WriteText(Platform::Files::Join(folder, Platform::Sdk::FirebaseRemoteConfig::kServerFileName),
                                           R"({"InAppUpdatesConfig": {"ShouldInitialize": true}})"));
    // The scripted download lasts 3 seconds, well within the later wait of 400 frames at 0.1 s,
    // which is 40 s.
    ASSERT_TRUE(Platform::Files::WriteText(Platform::Files::Join(folder, Platform::Sdk::PlayInAppUpdates::kFileName),
                                           R"({"Availability": "UpdateAvailable", "VersionCode": 43, "Priority": 3, "DownloadSeconds": 3})"));
    {
        // Version 43 was first seen three days ago.
        Platform::PreferenceStore prefs(Platform::Files::Join(folder, "prefs.sqlite3"));
        // Matches the VersionCode in the script, so the date stored next belongs to the offered
        // version.
        prefs.SetInt(InAppUpdateController::LastCheckedVersionKey, 43);
        // Three days and one minute back, 259,260 seconds, which keeps the age clear of the exact
        // three-day boundary.
        prefs.SetString(InAppUpdateController::LastUpdateDetectedDateKey,
                        Tarrow::DateTime::UtcNow().AddSeconds(-3 * 86'400.0 - 60).ToIsoString());
        // Saved inside the block, so the store is written and closed again before the app is built
        // on the same folder.
        ASSERT_TRUE(prefs.Save());
    }
    HeartsApp::App app{AppDriver::SetupFor(data, "phone")};
    ASSERT_TRUE(AppDriver::OpenTable(app));
    auto* controller = InAppUpdateController::Instance();
    ASSERT_NE(controller, nullptr);
    // Platform() is tested first because the state can only be read once there is one.
    ASSERT_TRUE(AppDriver::RunUntil(app, [&] { return controller->Platform() && controller->Platform()->State() == UpdateState::Downloaded; }));
    EXPECT_EQ(controller->Status(), Tarrow::ModuleStatus::Ready);
    auto& updates = Platform::Sdk::PlayInAppUpdates::Instance();
    ASSERT_EQ(updates.Calls("StartUpdate").size(), 1u);
    EXPECT_EQ(std::get<std::int64_t>(updates.Calls("StartUpdate")[0].Arguments[1]),
              static_cast<std::int32_t>(Platform::Sdk::AppUpdateType::Flexible));
    EXPECT_FLOAT_EQ(controller->Platform()->DownloadProgress(), 1.0f);
    std::string queue;
    // 2147483647 is the largest 32-bit signed integer, so no entry with such a priority can rank
    // higher.
    EXPECT_THAT(Tarrow::EventManager::Instance().DistractionsHandler().LogOfDistractions(queue),
                ::testing::StartsWith("Priority: 2147483647 Name: TryCompletePendingUpdate\n"));
    EXPECT_EQ(updates.Installs(), 0);

    const auto rounds = [] { return AppDriver::Game().FinishedRoundScores().size(); };
    // Also stops at a second finished round, so a missed install ends the play there and fails the
    // checks below.
    ASSERT_TRUE(AppDriver::PlayUntil(app, [&] { return updates.Installs() > 0 || rounds() > 1; }, 200000));
    app.Step(0.1);
    EXPECT_EQ(updates.Installs(), 1) << "installed at the end of the first round: the panel runs the queue";
    EXPECT_EQ(rounds(), 1u);
    EXPECT_TRUE(app.Android().Rating().Pending().empty()) << "one prompt per moment";
    // Having run, the entry must have left the queue, or it could be run again at a later round
    // end.
    EXPECT_THAT(Tarrow::EventManager::Instance().DistractionsHandler().LogOfDistractions(queue),
                ::testing::Not(::testing::HasSubstr("TryCompletePendingUpdate")));
    AppDriver::PastStartUpChecks(app);
}

}  // namespace
