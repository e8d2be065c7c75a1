// The do-nothing units of the kinds that may not show ads: never loaded, never visible, every show
// refused without calling back, their names as ids and an idle retry timer for the debug pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LogCapture.h"
#include "Tarrow/Logging/Debug.h"

#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyBanner.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/Empty/EmptyRewarded.h"
#include "platform/sdk/Crashlytics.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

using namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units;
using Empty::EmptyBanner;
using Empty::EmptyInterstitial;
using Empty::EmptyRewarded;
using Tarrow::Modules::Advertisement::Common::TimerState;

// Takes the interface the three units share. Comparing with a newly made map shows that no load
// attempt, success or failure has left a time in it.
void ExpectNeverLoaded(
    const Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::ILoadingStateContainer& unit) {
    EXPECT_EQ(unit.LoadingState(), LoadingState::None);
    EXPECT_EQ(unit.LastTimesMap(), NewLastTimesMap());
}

TEST(EmptyUnitsTest, ABannerUnitNeitherLoadsNorShows) {
    EmptyBanner banner;
    // Most calls go through the interface, which is how the code using a unit sees it.
    Tarrow::Modules::Advertisement::Mediation::Api::AdUnits::IMrecUnit& unit = banner;
    EXPECT_EQ(unit.AdUnitId(), "EmptyBanner");
    EXPECT_EQ(unit.LatestAdResponseInfo(), "EmptyBanner");
    EXPECT_FALSE(unit.IsLoaded());
    EXPECT_FALSE(unit.SetVisibility(true));
    EXPECT_FALSE(unit.CurrentlyVisible());
    EXPECT_EQ(unit.AdSizeInPixels().Width, 0);
    EXPECT_EQ(unit.AdSizeInPixels().Height, 0);
    EXPECT_EQ(unit.AdSizeInDp().Height, 0);
    // None of these has anything to act on. They are called to show that they return normally, and
    // the visibility is read again afterwards to show that they changed nothing.
    unit.SetPosition(10, 20, true);
    unit.SetPositionToTop();
    unit.DestroyAdUnit();
    EXPECT_FALSE(unit.CurrentlyVisible());
    ExpectNeverLoaded(banner);
}

TEST(EmptyUnitsTest, FullScreenUnitsRefuseEveryShowWithoutCallingBack) {
    // One flag serves the callbacks of both units, so a single check after the last refused show
    // covers them all.
    bool called = false;
    EmptyInterstitial interstitial;
    EXPECT_EQ(interstitial.AdUnitId(), "EmptyInterstitial");
    EXPECT_EQ(interstitial.LatestAdResponseInfo(), "EmptyInterstitial");
    EXPECT_FALSE(interstitial.IsLoaded());
    EXPECT_FALSE(interstitial.Show([&] { called = true; }));
    ExpectNeverLoaded(interstitial);

    EmptyRewarded rewarded;
    EXPECT_EQ(rewarded.AdUnitId(), "EmptyRewarded");
    EXPECT_EQ(rewarded.MediationAdapterClassName(), "EmptyRewarded");
    EXPECT_FALSE(rewarded.IsLoaded());
    RewardedAdCallbacks callbacks;
    // Each of these sets the flag, so a unit that reported its refusal through a failure or cancel
    // callback would be noticed too. The caller learns of it from the false result alone.
    callbacks.OnAdShown = [&](bool) { called = true; };
    callbacks.OnAdClosed = [&](bool) { called = true; };
    callbacks.OnAdCanceled = [&] { called = true; };
    callbacks.OnFastAdFailed = [&](auto, std::string) { called = true; };
    EXPECT_FALSE(rewarded.Show(callbacks));
    EXPECT_FALSE(called);
    ExpectNeverLoaded(rewarded);

    // A zero duration and the idle state mean that no retry is ever waiting, while a page listing
    // timers still gets a real object to read.
    for (const auto* timer : {&interstitial.TryAgainTimer(), &rewarded.TryAgainTimer()}) {
        EXPECT_EQ(timer->Name(), "TryAgainTimer");
        EXPECT_EQ(timer->State(), TimerState::Idle);
        EXPECT_EQ(timer->DurationInSeconds(), 0);
    }
}

TEST(EmptyUnitsTest, RefusedCallsLeaveBreadcrumbs) {
    LogCapture log;
    Platform::Sdk::SdkRecorder::Instance().Clear();
    // Breadcrumbs are switched on explicitly so the result does not depend on the default. The
    // setting is static, so it is reset after the calls.
    Tarrow::Debug::SetDefinitiveBreadcrumbValue(true);
    EmptyBanner().SetVisibility(true);
    // A null action and empty callbacks are accepted because a refused show does not call them.
    EmptyInterstitial().Show(nullptr);
    EmptyRewarded().Show({});
    Tarrow::Debug::ResetBreadcrumbState();
    EXPECT_EQ(Platform::Sdk::Crashlytics::Instance().LogLines(),
              (std::vector<std::string>{"EmptyBanner SetVisibility", "EmptyInterstitial Show",
                                        "EmptyRewarded Show"}));
}

}  // namespace
