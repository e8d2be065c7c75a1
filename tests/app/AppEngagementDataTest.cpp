// The online time and the data cloud in the app the person runs, both started with the library.
#include <gmock/gmock.h>

#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "Tarrow/Modules/OnlineTime/OnlineTime.h"
#include "platform/PreferenceStore.h"
#include "platform/android/DesktopAndroid.h"
#include "Tarrow/TarrowInitializer.h"
#include "FakeHttpClient.h"

namespace {

// Shows that opening the library along with the app also brings two of its modules to Ready. Both
// tests use a fresh data folder, go to the table, find the module by name through the initializer,
// and then look at what its start left behind: one web request in the first, a stored key and a
// log line in the second.
TEST(AppOnlineTimeTest, TheLibraryStartsTheOnlineTimeWhichAsksTheWorldTimeService) {
    LogCapture log;
    TempFolder data;
    auto http = std::make_shared<Platform::FakeHttpClient>();
    http->Answer(200, R"({"datetime":"2026-12-27T22:00:00.000000+00:00"})");
    HeartsApp::App app(AppDriver::SetupFor(data));
    // Goes in after the app is built but before OpenTable calls Start, so the request made while
    // starting meets the canned answer.
    Tarrow::ServiceLocator<Platform::IHttpClient>::SetInstance(http);
    ASSERT_TRUE(AppDriver::OpenTable(app));
    const auto module = Tarrow::TarrowInitializer::Find(Tarrow::TarrowInitializer::Instance()->Modules(), "OnlineTime");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetStatus(), Tarrow::ModuleStatus::Ready);
    auto* time = Tarrow::Modules::OnlineTime::OnlineTime::UnsafeInstance();
    ASSERT_NE(time, nullptr);
    // ElementsAre compares the whole list, so a repeated request fails here just as a missing one
    // does.
    EXPECT_THAT(http->Requests(), ::testing::ElementsAre("https://worldtimeapi.org/api/timezone/Etc/UTC"));
    EXPECT_TRUE(time->IsAvailable());
    AppDriver::PastStartUpChecks(app);
    app.Quit();
    Tarrow::ServiceLocator<Platform::IHttpClient>::SetInstance(nullptr);
}

TEST(AppEngagementDataTest, TheDataCloudIsReadyAndItsFirstSyncIsOnDisk) {
    LogCapture log;
    TempFolder data;
    HeartsApp::App app(AppDriver::SetupFor(data));
    ASSERT_TRUE(AppDriver::OpenTable(app));
    const auto module = Tarrow::TarrowInitializer::Find(Tarrow::TarrowInitializer::Instance()->Modules(), "DataCloud");
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->GetStatus(), Tarrow::ModuleStatus::Ready);
    EXPECT_EQ(module->ModuleMessageProvider(), "NativeCloud Disabled");
    // Asked before Quit, so the key has to come from the running app and not from its shutdown.
    EXPECT_TRUE(Tarrow::DataCacheStoragePrefs::Store()->HasKey(Tarrow::Modules::DataCloud::DataCloud::CacheSaveKey));
    EXPECT_THAT(app.Android().SystemLog(), ::testing::Contains("i/Sync"));
    AppDriver::PastStartUpChecks(app);
    app.Quit();
}

}  // namespace
