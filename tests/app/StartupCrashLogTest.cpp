/*
 * Runs the app through consent to a finished start-up and checks what it leaves behind: the first
 * crash log line must name the library version, and the build number must equal the text of the
 * file beside the built assets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "App.h"
#include "AppDriver.h"
#include "LogCapture.h"
#include "Tarrow/Builder/BuildNumber.h"
#include "Tarrow/TarrowInitializer.h"
#include "TempFolder.h"
#include "platform/Files.h"
#include "platform/sdk/Crashlytics.h"

using HeartsApp::App;

namespace {

class StartupCrashLogTest : public ::testing::Test {
protected:
    TempFolder data;
    LogCapture log;
};

TEST_F(StartupCrashLogTest, TheCrashLogStartsWithTheLibraryVersionAndTheBuildNumberIsTheBuildsOwn) {
    App app(AppDriver::SetupFor(data));
    app.Start();
    app.Step(0.1);
    ASSERT_TRUE(app.PressConsentAccept());
    ASSERT_TRUE(AppDriver::RunUntil(app, [] {
        // The initializer may not exist yet in the first steps, so null counts as not ready.
        auto* initializer = Tarrow::TarrowInitializer::Instance();
        return initializer && initializer->Initialized();
    }));

    const auto lines = Platform::Sdk::Crashlytics::Instance().LogLines();
    // Guards front(), which is undefined on an empty list.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), "QV " HEARTS_TARROW_VERSION);
    EXPECT_NE(std::string(HEARTS_TARROW_VERSION), "");

    const auto written =
        Platform::Files::ReadText(Platform::Files::Join(HEARTS_BUILD_ASSETS_DIR, "build_number.txt"));
    ASSERT_TRUE(written.has_value()) << "the build writes its number beside the assets";
    // Compares the whole file text, so even a line break after the number would fail.
    EXPECT_EQ(std::to_string(Tarrow::Builder::BuildNumber::GetBuildNumber()), *written);

    // The logging switch's 5 s look for the debug gate must not be left pending.
    app.Step(5.0);
    app.Quit();
}

}  // namespace
