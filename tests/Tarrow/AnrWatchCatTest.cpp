// The ANR watchdog switched by "AnrWatchCatConfig", against the registry's journal.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "AndroidFixture.h"
#include "TempFolder.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/InMemoryPreferenceStore.h"
#include "Tarrow/Modules/AnrWatchCat/AnrWatchCatController.h"
#include "Tarrow/Modules/AnrWatchCat/AnrWatchCatDebugPage.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Time/DateTime.h"
#include "Tarrow/Utilities/TaskExtensions.h"
#include "platform/DataFolders.h"
#include "platform/android/AndroidBridge.h"

namespace {

using Tarrow::Modules::AnrWatchCat::AnrWatchCatController;
using Tarrow::Modules::AnrWatchCat::AnrWatchCatDebugPage;
using Platform::Android::AndroidBridge;

// The values 5000, 500 and 12 come back in the arguments that InitCall expects, so a change here
// has to be made there too.
constexpr const char* Start =
    R"({"ShouldInitialize":true,"TimeoutCheckDuration":5000,"CheckInterval":500,"MaxCallstackDepth":12,)"
    R"("RestartCount":3,"EnableBreadcrumbs":true,"WatchdogMode":1})";
constexpr const char* Stop = R"({"ShouldInitialize":false,"EnableBreadcrumbs":false})";

class AnrWatchCatTest : public AndroidFixture {
protected:
    // The clock and the sleeper capture this fixture while the controller is reached through a
    // shared Instance(), so the destructor resets the controller and clears the clock before the
    // members they use are destroyed.
    AnrWatchCatTest() {
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(
            std::make_shared<Platform::DataFolders>(Platform::DataFolders::UnderRoot(data.Path())));
        Tarrow::ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(prefs);
        Tarrow::Debug::ResetBreadcrumbState();
        Tarrow::DateTime::SetUtcClock([this] { return Tarrow::DateTime(ticks, Tarrow::DateTimeKind::Utc); });
        AnrWatchCatController::ResetForTests();
        // Records the milliseconds instead of blocking, so the minute spent in TestAnr costs the
        // test no real time.
        Controller().SetSleeper([this](std::chrono::milliseconds each) { slept.push_back(each.count()); });
    }
    ~AnrWatchCatTest() override {
        AnrWatchCatController::ResetForTests();
        Tarrow::DateTime::SetUtcClock(nullptr);
        Tarrow::Debug::ResetBreadcrumbState();
        Tarrow::ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
    }

    static AnrWatchCatController& Controller() { return AnrWatchCatController::Instance(); }
    // A fetch that brings this value (the first one starts the controller).
    void Fetched(const std::string& value) {
        // The expected file name contains the clock's ticks, so moving the clock on every fetch
        // gives two starts two different names.
        ticks += 1000;
        if (!started) {
            // The value is in place before the controller is initialized, so it is applied at
            // start-up. Later fetches only refill the fake and reach the controller as updates.
            remoteConfig.Initialize(Fake::Data{{"AnrWatchCatConfig", value}});
            Controller().Initialize(&remoteConfig);
            started = true;
            return;
        }
        remoteConfig.Initialize(Fake::Data{{"AnrWatchCatConfig", value}});
    }
    // Filters the journal by the controller's Java class and keeps its order, so comparing the
    // whole list also proves that there was no extra call.
    static std::vector<std::string> Calls() {
        std::vector<std::string> lines;
        for (const auto& call : AndroidBridge::Instance().CallsTo(AnrWatchCatController::JavaClassName))
            lines.push_back(call.ToString());
        return lines;
    }
    std::string InitCall(std::int64_t at) const {
        return "ANRWatchCat.initAnr(5000, 500, 2, 12, 3, 3, \"" + Platform::DataFolders::UnderRoot(data.Path()).DataPath() +
               "/nr_" + std::to_string(at) + ".dat\", \"1\")";
    }

    using Fake = Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake;
    TempFolder data;
    Fake remoteConfig;
    std::shared_ptr<Tarrow::InMemoryPreferenceStore> prefs = std::make_shared<Tarrow::InMemoryPreferenceStore>();
    std::int64_t ticks = 638'000'000'000'000'000;
    bool started = false;
    std::vector<long long> slept;
};

// Four fetches give five Java calls: initAnr and enable from the first Start, nothing from the
// repeated one, exit from Stop, then initAnr and enable again. The second initAnr carries first +
// 3000, because three more fetches each moved the clock by 1000 ticks.
TEST_F(AnrWatchCatTest, OnOffOnStartsTwiceWithItsOwnFileAndStopsOnce) {
    EXPECT_FALSE(Controller().IsRunning());
    Fetched(Start);
    const std::int64_t first = ticks;
    EXPECT_TRUE(Controller().IsRunning());
    Fetched(Start);  // already running: only the breadcrumb switch again
    Fetched(Stop);
    EXPECT_FALSE(Controller().IsRunning());
    Fetched(Start);
    EXPECT_EQ(Calls(), (std::vector<std::string>{InitCall(first), "ANRWatchCat.enable(1)", "ANRWatchCat.exit()",
                                                 InitCall(ticks), "ANRWatchCat.enable(1)"}));
    EXPECT_TRUE(android.AnrWatchCat().Running());
}

TEST_F(AnrWatchCatTest, StoppedAndToldToStayStoppedCallsNothingButSetsTheBreadcrumbs) {
    // The watchdog never ran, so there is nothing to stop and no exit call may appear, yet the
    // breadcrumb switch of the same value still counts.
    Fetched(Stop);
    EXPECT_TRUE(Calls().empty());
    EXPECT_FALSE(Tarrow::Debug::BreadcrumbsEnabled());
    Fetched(Start);
    EXPECT_TRUE(Tarrow::Debug::BreadcrumbsEnabled());
    EXPECT_EQ(prefs->GetInt(Tarrow::Debug::BreadcrumbsIdentifier), 1) << "kept for the next start";
}

TEST_F(AnrWatchCatTest, AValueThatDoesNotParseIsLoggedAndChangesNothingALaterGoodOneApplies) {
    Fetched(Stop);
    // Three ways to fail: text that is not JSON, a field of the wrong type, and an array where an
    // object is expected.
    for (const char* bad : {"not json {", R"({"ShouldInitialize":"yes"})", "[1,2]"}) {
        EXPECT_NO_THROW(Fetched(bad)) << bad;
        EXPECT_FALSE(Controller().IsRunning()) << bad;
        EXPECT_FALSE(Controller().Data().ShouldInitialize) << bad;
    }
    // At start-up the error goes to the initializer, which logs it and marks the step.
    AnrWatchCatController::ResetForTests();
    // Fetched already counts as started here and would not call Initialize on the controller
    // again, so the start-up path is written out with a second fake.
    Fake other;
    other.Initialize(Fake::Data{{"AnrWatchCatConfig", "not json {"}});
    EXPECT_ANY_THROW(AnrWatchCatController::Instance().Initialize(&other));
    // The controller must subscribe even though its first value throws; otherwise this good value
    // would never reach it.
    other.Initialize(Fake::Data{{"AnrWatchCatConfig", Start}});
    EXPECT_TRUE(AnrWatchCatController::Instance().IsRunning()) << "still subscribed";
}

TEST_F(AnrWatchCatTest, TestAnrProvokesAndSleepsAMinuteOnlyWhileRunning) {
    // Before any fetch the watchdog is not running, so the call must return without sleeping.
    Controller().TestAnr();
    EXPECT_TRUE(slept.empty());
    Fetched(Start);
    Controller().TestAnr();
    EXPECT_EQ(Calls().back(), "ANRWatchCat.createANR()");
    // Sixty sleeps of 1000 ms make the minute. The parentheses matter: braces would build a list
    // of the two numbers 60 and 1000.
    EXPECT_EQ(slept, std::vector<long long>(60, 1000));
}

TEST_F(AnrWatchCatTest, CrashAfterFiveSecondsWaitsOnTheClock) {
    Tarrow::ThreadManager::Create();
    Fetched(Start);
    Tarrow::TaskExtensions::FireAndForget(AnrWatchCatDebugPage::CrashAfter(AnrWatchCatDebugPage::DelayedCrashSeconds));
    // 4.9 seconds stay short of the delay; the next frame brings the total to 5.1, past it.
    Frame(4.9);
    EXPECT_TRUE(slept.empty());
    Frame(0.2);
    Frame(0.1);
    EXPECT_EQ(slept.size(), 60u);
    // No frame follows this call, so the second sixty sleeps must have happened before it
    // returned.
    AnrWatchCatDebugPage::CrashAfter(0);
    EXPECT_EQ(slept.size(), 120u) << "no wait at all";
}

}  // namespace
