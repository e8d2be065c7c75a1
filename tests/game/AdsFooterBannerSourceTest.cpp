// The footer room in the library's real start-up over the ad stand-in, through the game's adapter of the
// ad module: the strip takes the footer's height once the footer has a size, and goes to 0 when a no-ads
// item takes the footer away.
#include <memory>

#include "StartupFixture.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/Inventory/InventoryAdsExtension.h"
#include "Tarrow/TarrowInitializer.h"
#include "game/Adapters/AdsFooterBannerSource.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"

namespace {

using namespace Tarrow;
using Modules::Advertisement::Ads;
using UiToolkit::BannerHeightProvider;

// The locator entry and the provider's height are reached through static calls and so are shared
// between tests; the constructor sets them up and the destructor clears them again.
class AdsFooterBannerSourceTest : public StartupFixture {
protected:
    AdsFooterBannerSourceTest() {
        MakeGate(false);
        BannerHeightProvider::ResetForNewProcess();
        // Makes the expected height differ from the dp value: a 50 dp footer must come out as 100
        // pixels, so a missing conversion would show.
        device_->Density = 2;
        declination_->Android.AndroidBannerAdUnit = "banner-android";
        ServiceLocator<UiToolkit::IFooterBannerSource>::SetInstance(source_);
    }
    // Runs before the base fixture's destructor, so the source is out of the locator before the
    // rest of the start-up world is taken down.
    ~AdsFooterBannerSourceTest() override {
        ServiceLocator<UiToolkit::IFooterBannerSource>::SetInstance(nullptr);
        BannerHeightProvider::ResetForNewProcess();
    }

    // Already made when the constructor body registers it, since member initializers run first.
    std::shared_ptr<Hearts::AdsFooterBannerSource> source_ = std::make_shared<Hearts::AdsFooterBannerSource>();
};

TEST_F(AdsFooterBannerSourceTest, TheFooterRoomFollowsTheModulesFooterHeightAndItsPermission) {
    // The provider exists before the ad module starts, so the source must answer with no footer,
    // no permission and height 0 until then.
    World().CreateObject("BannerHeightProvider").AddComponent<BannerHeightProvider>();
    EXPECT_FALSE(source_->HasFooter());
    EXPECT_FALSE(source_->IsFooterAllowed());
    EXPECT_EQ(source_->FooterHeightInPixels(), 0);

    auto& initializer = TarrowInitializer::CreateForFirstScene(World());
    initializer.Initialize();
    ASSERT_TRUE(RunUntil([] { return Ads::Footer() != nullptr; }));
    EXPECT_TRUE(source_->HasFooter());
    EXPECT_TRUE(source_->IsFooterAllowed());
    ASSERT_TRUE(RunUntil([] { return BannerHeightProvider::FooterHeight() == 100; }, 30))
        << "50 dp at density 2 once the first footer ad has loaded";
    EXPECT_EQ(source_->FooterHeightInPixels(), 100);

    // The item withdraws the permission and the height but not the footer object: HasFooter stays
    // true while IsFooterAllowed turns false.
    Helpers::InventoryAdsExtension::AddNoFootersItem(*Modules::Inventory::Inventory::Instance());
    ASSERT_TRUE(RunUntil([] { return BannerHeightProvider::FooterHeight() == 0; }, 30));
    EXPECT_FALSE(source_->IsFooterAllowed());
    EXPECT_TRUE(source_->HasFooter()) << "the wrapper stays";

    // Taking the item away must bring the strip back to 100 in the same session, without another
    // start-up.
    Helpers::InventoryAdsExtension::RemoveNoFootersItem(*Modules::Inventory::Inventory::Instance());
    ASSERT_TRUE(RunUntil([] { return BannerHeightProvider::FooterHeight() == 100; }, 30));
}

}  // namespace
