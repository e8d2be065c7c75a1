/*
 * Launches the app twice over one data folder, with no render back end, and reads the crash log
 * and the custom event library's counters after each launch. The first launch must be logged as
 * FirstLaunch and count the round played in it; the second must be logged as Normal and still hold
 * that round. Order matters: the log is read only once the table is open and the initializer is
 * done, and the first app quits and goes out of scope before the second is made.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "App.h"
#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "Tarrow/TarrowInitializer.h"
#include "TempFolder.h"
#include "platform/sdk/Crashlytics.h"

using HeartsApp::App;
using Tarrow::CustomEvents::CustomEventLib;

namespace {

class AppCustomEventsTest : public ::testing::Test {
protected:
    static bool LibraryStarted(App& app) {
        return AppDriver::RunUntil(app, [] {
            auto* initializer = Tarrow::TarrowInitializer::Instance();
            return initializer && initializer->Initialized();
        });
    }
    static std::vector<std::string> CrashLog() { return Platform::Sdk::Crashlytics::Instance().LogLines(); }
    static App::Setup Logic(const TempFolder& data) {
        App::Setup setup = AppDriver::SetupFor(data);
        setup.BackEnd = Engine::RenderBackEnd::None;
        return setup;
    }
    // The crash log's line after "QV ...", once the app is at its table with the library started.
    static std::string LineAfterVersion(App& app) {
        // Failures come back as text, not as an assertion, so the caller's prefix check fails and
        // prints which step was missed.
        if (!AppDriver::OpenTable(app) || !LibraryStarted(app)) return "not started";
        const auto lines = CrashLog();
        const auto qv = IndexOf(lines, "QV ");
        if (qv < 0 || qv + 1 >= static_cast<std::ptrdiff_t>(lines.size())) return "no line after the version";
        return lines[qv + 1];
    }
    static std::ptrdiff_t IndexOf(const std::vector<std::string>& lines, const std::string& prefix) {
        auto found = std::find_if(lines.begin(), lines.end(),
                                  [&](const std::string& line) { return line.rfind(prefix, 0) == 0; });
        return found == lines.end() ? -1 : found - lines.begin();
    }

    TempFolder data;
    LogCapture log;
};

TEST_F(AppCustomEventsTest, TheLaunchTypeIsInTheCrashLogAndRoundsAreCounted) {
    {
        App app(Logic(data));
        const std::string launch = LineAfterVersion(app);
        EXPECT_EQ(launch.rfind("Launch Type: FirstLaunch\n\n#1. v", 0), 0u) << launch;
        const auto lines = CrashLog();
        // IndexOf gives -1 for no match, and -1 is greater than no index, so this also fails when
        // the "Cel init" line is absent.
        EXPECT_GT(IndexOf(lines, "Cel init"), IndexOf(lines, "Launch Type: "));

        CustomEventLib* lib = CustomEventLib::Instance();
        ASSERT_TRUE(lib && lib->Inited());
        EXPECT_EQ(lib->NumSessionsPlayedSinceInstallation(), 1);
        const auto endedBefore = lib->TotalEndGame();
        ASSERT_TRUE(AppDriver::PlayUntil(app, [] { return AppDriver::Game().RoundFinished(); }));
        EXPECT_EQ(lib->TotalEndGame(), endedBefore + 1);
        EXPECT_EQ(lib->TotalStartGame(), 1) << "the first deal";
        AppDriver::PastStartUpChecks(app);
        app.Quit();
    }
    {
        // The same folder again: sessions go from 1 to 2, while the ended rounds stay at 1 because
        // nothing has been played yet.
        App app(Logic(data));
        const std::string launch = LineAfterVersion(app);
        EXPECT_EQ(launch.rfind("Launch Type: Normal\n\n#1. v", 0), 0u) << launch;
        CustomEventLib* lib = CustomEventLib::Instance();
        ASSERT_TRUE(lib);
        EXPECT_EQ(lib->NumSessionsPlayedSinceInstallation(), 2) << "the record survived the restart";
        EXPECT_EQ(lib->TotalEndGame(), 1) << "the round played before";
        AppDriver::PastStartUpChecks(app);
        app.Quit();
    }
}

}  // namespace
