/*
 * Checks how command-line arguments become options: a full offscreen run is read field by field,
 * while a bad argument gives no options and an exact error text.
 */
#include <gtest/gtest.h>

#include "AppOptions.h"

using HeartsApp::AppOptions;

namespace {

TEST(AppOptionsTest, ReadsTheOffscreenRunWithItsConsentAnswer) {
    std::string error;
    const auto options = AppOptions::Parse(
        {"--data-dir", "/tmp/d", "--offscreen", "shot.png", "--frames", "90", "--accept-consent"}, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->DataDir, "/tmp/d");
    EXPECT_EQ(options->Offscreen, "shot.png");
    EXPECT_EQ(options->Frames, 90);
    EXPECT_TRUE(options->AcceptConsent);
    // The same parser with no arguments: consent is off unless it is asked for.
    EXPECT_FALSE(AppOptions::Parse({}, error)->AcceptConsent) << "a window asks the player";
    EXPECT_TRUE(AppOptions::Parse({"--version"}, error)->Version);
    EXPECT_FALSE(options->Version);
}

TEST(AppOptionsTest, RefusesWhatItCannotRead) {
    struct Case {
        std::vector<std::string> args;
        const char* error;
    };
    // An empty value counts as a missing one; 0 is just below the lowest count, and 12x must not
    // be read as 12.
    for (const Case& c :
         {Case{{"--accept"}, "unknown option --accept"}, Case{{"--device"}, "--device needs a value"},
          Case{{"--offscreen", ""}, "--offscreen needs a value"},
          Case{{"--frames", "0"}, "--frames needs a whole number of frames above 0"},
          Case{{"--frames", "12x"}, "--frames needs a whole number of frames above 0"}}) {
        // Fresh for each case, so an earlier text can't satisfy a later check.
        std::string error;
        EXPECT_FALSE(AppOptions::Parse(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
