// The values the ad layers meet on.

#include <gtest/gtest.h>

#include "Tarrow/Modules/Advertisement/Mediation/Api/AdsPermissions.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/LoadingState.h"
#include "Tarrow/Utilities/DebugColorHelper.h"

using Tarrow::DebugColorHelper;
using Tarrow::Modules::Advertisement::Mediation::Api::AdsPermissions;
using namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units;

// Pins down small value types shared by the ad code: the permission flags, with their argument
// order, equality and text form, and the map of last times per loading state. The tests build
// values directly and need no fixture or clock.
TEST(AdsPermissionsTest, TheConstructorTakesTheMediumRectangleFirst) {
    const AdsPermissions permissions(true, false, true, true);
    EXPECT_TRUE(permissions.IsMrecAllowed);
    EXPECT_FALSE(permissions.IsFooterAllowed);
    EXPECT_TRUE(permissions.IsInterstitialAllowed);
    EXPECT_TRUE(permissions.IsRewardedAllowed);
    EXPECT_EQ(permissions, AdsPermissions(true, false, true, true));
    // The first value swaps the medium rectangle and footer flags, which catches a mixed-up
    // argument order. The other three each differ in a single flag: footer, interstitial, then
    // rewarded.
    for (const auto& other :
         {AdsPermissions(false, true, true, true), AdsPermissions(true, true, true, true),
          AdsPermissions(true, false, false, true), AdsPermissions(true, false, true, false)})
        EXPECT_NE(permissions, other);
}

TEST(AdsPermissionsTest, TheTextFormShowsEachFlagInBoldColour) {
    const std::string yes = "<b>" + DebugColorHelper::Blue("True") + "</b>";
    const std::string no = "<b>" + DebugColorHelper::Cyan("False") + "</b>";
    // The text lists the footer first although the constructor takes the medium rectangle first,
    // so (true, false, ...) prints False and then True.
    EXPECT_EQ(AdsPermissions(true, false, true, false).ToString(),
              "Footer Allowed: " + no + "\nMrec Allowed: " + yes + "\nInterstitial Allowed: " + yes +
                  "\nRewarded Allowed: " + no);
}

TEST(LoadingStateTest, ANewUnitsTimesHoldTheThreeStatesAtTheSmallestDate) {
    const LastTimesMap times = NewLastTimesMap();
    ASSERT_EQ(times.size(), 3u);
    // None gets no entry, so the map holds times just for the three states checked below.
    EXPECT_FALSE(times.contains(LoadingState::None));
    for (auto state : {LoadingState::Requested, LoadingState::Failed, LoadingState::Loaded})
        EXPECT_EQ(times.at(state).Ticks(), 0) << static_cast<int>(state);
}
