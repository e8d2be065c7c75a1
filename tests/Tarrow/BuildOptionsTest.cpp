// The build options reach only the files that include their generated header: none is on the command
// line, where flipping it would recompile every user of the library.
#if defined(HEARTS_BUILD_DEBUG_MENU) || defined(HEARTS_BUILD_WITHOUT_ADS) || \
    defined(HEARTS_BUILD_DO_NOT_FETCH_REMOTE_CONFIG)
#error "a build option is defined on the command line"
#endif

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "Tarrow/Builder/BuildNumber.h"
#include "Tarrow/Builder/BuildOptions.h"

using namespace Tarrow::Builder;

namespace {

TEST(BuildOptionsTest, TheShippedBuildEnablesNoOptionAndKeepsOneList) {
    EXPECT_TRUE(BuildOptions::GetBuildOptions().empty());
    EXPECT_EQ(&BuildOptions::GetBuildOptions(), &BuildOptions::GetBuildOptions());
    EXPECT_FALSE(BuildOptions::DoNotFetchRemoteConfig);
}

TEST(BuildNumberTest, DecimalDigitsOnlyAnythingElseIsZeroAndLogged) {
    LogCapture log;
    EXPECT_EQ(BuildNumber::Parse("1234"), 1234);
    EXPECT_TRUE(log.Take().empty());
    for (std::optional<std::string_view> text :
         {std::optional<std::string_view>("12a"), std::optional<std::string_view>(""),
          std::optional<std::string_view>(" 7"), std::optional<std::string_view>("99999999999"),
          std::optional<std::string_view>()}) {
        EXPECT_EQ(BuildNumber::Parse(text), 0) << text.value_or("(missing)");
        auto lines = log.Take();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].Level, Platform::LogLevel::Exception);
    }
    EXPECT_EQ(BuildNumber::GetBuildNumber(), BuildNumber::GetBuildNumber());
}

}  // namespace
