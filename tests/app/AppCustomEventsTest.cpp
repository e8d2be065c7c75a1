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
        App::Setup setup = AppDriver::SetupFor(data);
        setup.BackEnd = Engine::RenderBackEnd::None;
        App app(setup);
        ASSERT_TRUE(AppDriver::OpenTable(app));
        ASSERT_TRUE(LibraryStarted(app));
        const auto lines = CrashLog();
        const auto qv = IndexOf(lines, "QV ");
        ASSERT_GE(qv, 0);
        ASSERT_LT(qv + 1, static_cast<std::ptrdiff_t>(lines.size()));
        EXPECT_EQ(lines[qv + 1].rfind("Launch Type: FirstLaunch\n\n#1. v", 0), 0u) << lines[qv + 1];
        EXPECT_GT(IndexOf(lines, "Cel init"), qv + 1);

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
        App::Setup setup = AppDriver::SetupFor(data);
        setup.BackEnd = Engine::RenderBackEnd::None;
        App app(setup);
        ASSERT_TRUE(AppDriver::OpenTable(app));
        ASSERT_TRUE(LibraryStarted(app));
        const auto lines = CrashLog();
        const auto qv = IndexOf(lines, "QV ");
        ASSERT_GE(qv, 0);
        EXPECT_EQ(lines.at(qv + 1).rfind("Launch Type: Normal\n\n#1. v", 0), 0u) << lines.at(qv + 1);
        CustomEventLib* lib = CustomEventLib::Instance();
        ASSERT_TRUE(lib);
        EXPECT_EQ(lib->NumSessionsPlayedSinceInstallation(), 2) << "the record survived the restart";
        EXPECT_GE(lib->TotalEndGame(), 1);
        AppDriver::PastStartUpChecks(app);
        app.Quit();
    }
}

}  // namespace
