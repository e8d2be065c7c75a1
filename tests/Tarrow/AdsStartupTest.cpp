// The ad module in the library's real start-up over the ad stand-in: the initializer does not wait for
// it; it sets up after the tracking decision, becomes Ready and shows the footer once its first ad loaded.
#include <vector>

#include "StartupFixture.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "Tarrow/TarrowInitializer.h"

namespace {

using namespace Tarrow;
using Modules::Advertisement::Ads;
using Modules::Att::AttManager;
using Modules::Att::AttStatus;

// Configures the Android ad units and asks for the footer on module readiness, before a test
// starts the initializer.
class AdsStartupTest : public StartupFixture {
protected:
    AdsStartupTest() {
        MakeGate(false);
        auto& android = declination_->Android;
        android.AndroidBannerAdUnit = "banner-android";
        android.AndroidMediumRectAdUnit = "mrec-android";
        android.AndroidInterstitialAdUnit = "interstitial-android";
        android.AndroidRewardedVideoAdUnit = "rewarded-android";
        android.ShowFooterOnAdModuleReady = true;
    }

    // Matches the ad unit id set in the constructor, so that another visible banner is not taken
    // for the footer.
    bool FooterOnScreen() const {
        for (const auto& banner : android_->AdMediation().VisibleBanners())
            if (banner.AdUnitId == "banner-android") return true;
        return false;
    }
    // The name must belong to one of the initializer's modules, since the result of Find is used
    // directly.
    static ModuleStatus StatusOf(const TarrowInitializer& initializer, const std::string& name) {
        return TarrowInitializer::Find(initializer.AllModules(), name)->GetStatus();
    }
};

TEST_F(AdsStartupTest, AdsSetsUpAfterTheTrackingDecisionAndShowsTheFooterAfterItsFirstLoad) {
    auto& initializer = TarrowInitializer::CreateForFirstScene(World());
    initializer.Initialize();
    std::vector<AttStatus> decisions;
    bool adsSetUpBeforeDecision = false;
    // Subscribed before RunUntil so that the decision is not missed. Whether the mediation exists
    // has to be noted inside the callback, as a look after start-up could not tell which came
    // first.
    AttManager::Instance()->OnAttStatusChanged.Subscribe([&](AttStatus status) {
        decisions.push_back(status);
        adsSetUpBeforeDecision = Ads::Instance() && Ads::Instance()->Mediation();
    });

    ASSERT_TRUE(RunUntil([&] { return initializer.Initialized(); }));
    // Comparing the whole list also proves that the callback ran; otherwise the flag below would
    // be false without having been tested.
    EXPECT_EQ(decisions, std::vector<AttStatus>{AttStatus::Disabled});
    EXPECT_FALSE(adsSetUpBeforeDecision);
    EXPECT_EQ(StatusOf(initializer, "ATT"), ModuleStatus::Ready);
    ASSERT_NE(Ads::Instance(), nullptr);
    EXPECT_EQ(StatusOf(initializer, "Ads"), ModuleStatus::Initializing)
        << "the SDK answers half a second later; the initializer went on meanwhile";
    EXPECT_EQ(Ads::Footer(), nullptr);

    ASSERT_TRUE(RunUntil([&] { return StatusOf(initializer, "Ads") == ModuleStatus::Ready; }));
    ASSERT_NE(Ads::Footer(), nullptr);
    // Wanting to be shown and being on the screen are separate states: the footer object exists
    // here, but the mediation does not list its banner as visible yet.
    EXPECT_TRUE(Ads::Footer()->UnitWantsToBeShown());
    EXPECT_FALSE(FooterOnScreen()) << "until its first ad has loaded";
    ASSERT_TRUE(RunUntil([&] { return FooterOnScreen(); }, 30));
    // The height of 50 is scaled by the device's density, so a density of 2 would give 100 pixels.
    EXPECT_FLOAT_EQ(Ads::Instance()->FooterHeightInPixels(), 50 * static_cast<float>(device_->Density));
    // Counted again at the end, so a second decision made while the ad was loading would fail the
    // test.
    EXPECT_EQ(decisions.size(), 1u);
}

}  // namespace
