/*
 * Runs the version text and the build number readers against a throwaway asset folder that each
 * test fills itself. The fixture publishes an asset store over that folder through the service
 * locator, which is where both readers look for it. The readers keep their results in static
 * state, so the fixture clears them before and after each test. Failures show up as log lines, and
 * the tests count those by draining the log capture.
 */
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "LogCapture.h"
#include "Tarrow/Builder/BuildNumber.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Versioning/Version.h"
#include "engine/Assets/AssetStore.h"
#include "platform/Files.h"

using Tarrow::ServiceLocator;
using Tarrow::Builder::BuildNumber;
using Tarrow::Versioning::Version;

namespace {

// The build's text resources in a fresh asset folder.
class BuildResourcesTest : public ::testing::Test {
protected:
    BuildResourcesTest() {
        ServiceLocator<Engine::AssetStore>::SetInstance(std::make_shared<Engine::AssetStore>(folder_.Path()));
        Version::ResetForTests();
        BuildNumber::ResetForTests();
    }
    ~BuildResourcesTest() override {
        // Members are destroyed after this body, so the store is withdrawn while its folder still
        // exists.
        ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
        Version::ResetForTests();
        BuildNumber::ResetForTests();
    }
    void Write(const std::string& name, const std::string& text) {
        // A failed ASSERT leaves only this helper; the calling test carries on.
        ASSERT_TRUE(Platform::Files::WriteText(Platform::Files::Join(folder_.Path(), name), text));
    }
    int CountLogged(const std::string& text) {
        int count = 0;
        // Take empties the capture, so a count covers only the lines logged since the previous
        // call.
        for (const auto& entry : log_.Take()) count += entry.Message == text;
        return count;
    }

    TempFolder folder_;
    LogCapture log_;
};

TEST_F(BuildResourcesTest, AMissingVersionIsLookedForAgainOnEveryGetAndKeptOnceRead) {
    EXPECT_EQ(Version::Get(), "");
    EXPECT_EQ(Version::Get(), "");
    EXPECT_FALSE(Version::IsValid());
    EXPECT_EQ(CountLogged("Can't Read Tarrow Version File"), 2);

    Write("tarrow-version.txt", "1.2.3");
    EXPECT_EQ(Version::Get(), "1.2.3");
    EXPECT_TRUE(Version::IsValid());
    Write("tarrow-version.txt", "9.9.9");
    EXPECT_EQ(Version::Get(), "1.2.3") << "read once";
    EXPECT_EQ(CountLogged("Can't Read Tarrow Version File"), 0);
}

TEST_F(BuildResourcesTest, VersionWithoutAnAssetStoreIsEmpty) {
    ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
    Version::LoadFile();
    EXPECT_FALSE(Version::IsValid());
    EXPECT_EQ(Version::Get(), "");
    EXPECT_EQ(CountLogged("Can't Read Tarrow Version File"), 1);
}

TEST_F(BuildResourcesTest, TheBuildNumberComesFromItsResourceAndIsCached) {
    Write("build_number.txt", "219");
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 219);
    Write("build_number.txt", "300");
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 219);
}

TEST_F(BuildResourcesTest, AMissingOrMalformedBuildNumberIsZeroLoggedOnce) {
    Write("build_number.txt", "12 monkeys");
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 0);
    Write("build_number.txt", "12");
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 0) << "the 0 is cached too";
    // The bad text is logged on the first read only, as the second read is answered by the cached
    // 0.
    EXPECT_EQ(log_.Take().size(), 1u);

    // Without this reset the cached 0 would answer and the missing store would not be noticed.
    BuildNumber::ResetForTests();
    ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
    EXPECT_EQ(BuildNumber::GetBuildNumber(), 0);
    const auto lines = log_.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Level, Platform::LogLevel::Exception);
}

}  // namespace
