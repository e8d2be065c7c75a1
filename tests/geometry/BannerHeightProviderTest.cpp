// The footer height's defaults, storage and its following of the advertising module, through a fake
// ad source.

#include <vector>

#include "GeometryFixture.h"
#include "engine/Ui/RectTransform.h"
#include "ui_toolkit/Banner/AboveFooterBanner.h"
#include "ui_toolkit/Banner/BannerHeightProvider.h"
#include "ui_toolkit/Banner/IFooterBannerSource.h"

namespace {

using UiToolkit::BannerHeightProvider;

// Tests set these fields directly, and such a change is silent. The event goes out only through
// Reinitialize, so a test can hold a changed flag that has not been announced yet.
class FakeFooterBannerSource : public UiToolkit::IFooterBannerSource {
public:
    bool HasFooter() const override { return hasFooter; }
    bool IsFooterAllowed() const override { return allowed; }
    float FooterHeightInPixels() const override { return height; }
    Tarrow::Event<bool>& OnAdsReinitialized() override { return reinitialized; }

    // The flag is stored before the event is raised, so a listener that asks IsFooterAllowed
    // during the call sees the same value as its argument.
    void Reinitialize(bool footerAllowed) {
        allowed = footerAllowed;
        reinitialized.Raise(footerAllowed);
    }

    bool hasFooter = true;
    bool allowed = true;
    float height = 0;
    Tarrow::Event<bool> reinitialized;
};

class BannerHeightProviderTest : public GeometryFixture {
protected:
    // The height is static and the first read fixes it, so the reset must come before anything
    // reads it. The density is set before that read too, because the device default is worked out
    // from it.
    BannerHeightProviderTest() {
        BannerHeightProvider::ResetForNewProcess();
        // 1080 px over 432 dp.
        Device().Density = 2.5f;
        BannerHeightProvider::OnFooterHeightChanged().Subscribe(listener_);
    }
    // The event outlives the fixture while listener_ does not, so it must be unsubscribed here.
    // The source is removed and the height reset so that the next test starts with neither.
    ~BannerHeightProviderTest() override {
        BannerHeightProvider::OnFooterHeightChanged().Unsubscribe(listener_);
        Tarrow::ServiceLocator<UiToolkit::IFooterBannerSource>::SetInstance(nullptr);
        BannerHeightProvider::ResetForNewProcess();
    }

    // Calling this again replaces the fake, and a reference from an earlier call must not be used
    // after that.
    FakeFooterBannerSource& InstallAds() {
        ads_ = std::make_shared<FakeFooterBannerSource>();
        Tarrow::ServiceLocator<UiToolkit::IFooterBannerSource>::SetInstance(ads_);
        return *ads_;
    }
    // Builds a new object on every call, so a test that needs the provider later must keep the
    // reference. A second call while one is alive makes the duplicate that removes itself.
    BannerHeightProvider& Provider() {
        return World().CreateObject("BannerHeightProvider").AddComponent<BannerHeightProvider>();
    }

    // The announced heights in order. Values that are merely read, whether stored or default, do
    // not appear here.
    std::vector<int> raised_;

private:
    Tarrow::Delegate<void(int)> listener_{this, "test", [this](int height) { raised_.push_back(height); }};
    std::shared_ptr<FakeFooterBannerSource> ads_;
};

TEST_F(BannerHeightProviderTest, FirstReadTakesTheDeviceDefaultRoundedHalfToEven) {
    // 59 × 2.5 = 147.5 lies halfway and goes up to the even 148. The tablet case below, 90 × 1.25
    // = 112.5, goes down to 112, so the two together rule out plain half-up rounding.
    EXPECT_EQ(BannerHeightProvider::PortraitDefaultHeightInPixels(), 148);  // 59 dp = 147.5 px
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 148);
    EXPECT_EQ(BannerHeightProvider::FooterHeightNotZero(), 148);
    EXPECT_TRUE(raised_.empty());

    // Without this reset the 148 already read would stay in force, and the new screen would not be
    // looked at.
    BannerHeightProvider::ResetForNewProcess();
    Device().ScreenWidth = 1600;  // a tablet 1280 dp wide
    Device().ScreenHeight = 2560;
    Device().Density = 1.25f;
    EXPECT_TRUE(BannerHeightProvider::IsTablet());
    EXPECT_EQ(BannerHeightProvider::TabletDefaultHeightInPixels(), 112);  // 90 dp = 112.5 px
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 112);
}

TEST_F(BannerHeightProviderTest, FirstReadPrefersTheStoredHeightAndKeepsItForTheProcess) {
    // A stored 0 is a real height, not a missing one, so it wins over the device default.
    Store().SetInt(BannerHeightProvider::LastFooterHeightKey, 0);
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 0);
    // Changing the store behind the provider's back has no effect, because the first read has
    // already settled the height.
    Store().SetInt(BannerHeightProvider::LastFooterHeightKey, 170);
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 0);
    // Nothing non-zero stored: the device default stands in.
    EXPECT_EQ(BannerHeightProvider::FooterHeightNotZero(), 148);
}

// The phone is 2340 px tall: stored heights from 0 to 585 px are taken, others give the device default.
TEST_F(BannerHeightProviderTest, AStoredHeightOutsideAQuarterOfTheScreenGivesTheDefaultOnce) {
    struct Case {
        int stored;
        int footer;
        bool refused;
    };
    // 2340 / 4 = 585, so 585 is the last height taken and 586 the first refused; at the other end
    // 0 is taken and -1 refused. The two huge values are within int's range, but multiplying them
    // by 4 would overflow it.
    for (Case c : {Case{2'000'000'000, 148, true}, Case{-2'000'000'000, 148, true}, Case{-1, 148, true},
                   Case{586, 148, true}, Case{585, 585, false}, Case{0, 0, false}}) {
        SCOPED_TRACE(c.stored);
        BannerHeightProvider::ResetForNewProcess();
        // Called only to empty the captured errors, so that the count below belongs to this case
        // alone.
        Errors();
        Store().SetInt(BannerHeightProvider::LastFooterHeightKey, c.stored);
        EXPECT_EQ(BannerHeightProvider::FooterHeight(), c.footer);
        EXPECT_EQ(Errors().size(), c.refused ? 1u : 0u);
    }

    // The last non-zero height is read while the footer is 0, on every call: refused each time, said once.
    for (int stored : {0, -5, 2'000'000'000}) {
        // Here a stored 0 is refused as well, although the same 0 is valid for the footer height
        // itself.
        SCOPED_TRACE(stored);
        BannerHeightProvider::ResetForNewProcess();
        Errors();
        Store().SetInt(BannerHeightProvider::LastFooterHeightKey, 0);
        Store().SetInt(BannerHeightProvider::LastFooterHeightNotZeroKey, stored);
        EXPECT_EQ(BannerHeightProvider::FooterHeightNotZero(), 148);
        EXPECT_EQ(BannerHeightProvider::FooterHeightNotZero(), 148);
        EXPECT_EQ(Errors().size(), 1u);
    }

    // A quarter of the screen as it is now: the same height fits a portrait phone, not a landscape one.
    BannerHeightProvider::ResetForNewProcess();
    // Stored while the phone is still the device, but judged against the tablet, because the limit
    // is worked out when the height is read.
    Store().SetInt(BannerHeightProvider::LastFooterHeightKey, 400);
    UseDevice(Tablet());  // 1600 px tall: up to 400 px
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 400);
    BannerHeightProvider::ResetForNewProcess();
    Store().SetInt(BannerHeightProvider::LastFooterHeightKey, 401);
    // One pixel over the limit gives the default of the device in use now: 90 dp at density 2 is
    // 180 px.
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), BannerHeightProvider::TabletDefaultHeightInPixels());
}

TEST_F(BannerHeightProviderTest, WritesStoreAnnounceAndSkipRepeats) {
    Store().SetInt(BannerHeightProvider::LastFooterHeightKey, 150);
    BannerHeightProvider::SetFooterHeight(150);  // before any read: always announced
    BannerHeightProvider::SetFooterHeight(150);
    // Writing 0 replaces the last height but leaves the last non-zero height at 150, which
    // FooterHeightNotZero then falls back on.
    BannerHeightProvider::SetFooterHeight(0);
    EXPECT_EQ(raised_, (std::vector<int>{150, 0}));
    EXPECT_EQ(Store().GetInt(BannerHeightProvider::LastFooterHeightKey), 0);
    EXPECT_EQ(Store().GetInt(BannerHeightProvider::LastFooterHeightNotZeroKey), 150);
    EXPECT_EQ(BannerHeightProvider::FooterHeightNotZero(), 150);
}

TEST_F(BannerHeightProviderTest, FollowsTheBannerOnceItHasASize) {
    auto& ads = InstallAds();
    auto& provider = Provider();
    // The banner reports height 0 in these frames, which counts as not laid out yet and not as a
    // height to store.
    Frames(3);
    EXPECT_TRUE(provider.IsWaitingForFooterHeight());
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 148);
    // Rounded to whole pixels before it is stored and announced: 149.6 becomes 150.
    ads.height = 149.6f;
    Frames(2);
    EXPECT_FALSE(provider.IsWaitingForFooterHeight());
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 150);
    EXPECT_EQ(raised_, (std::vector<int>{150}));
    EXPECT_EQ(Store().GetInt(BannerHeightProvider::LastFooterHeightKey), 150);
    EXPECT_EQ(Store().GetInt(BannerHeightProvider::LastFooterHeightNotZeroKey), 150);

    // The event takes effect at once; no frame passes before the height is checked.
    ads.Reinitialize(false);
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 0);
    EXPECT_EQ(Store().GetInt(BannerHeightProvider::LastFooterHeightKey), 0);
    EXPECT_EQ(BannerHeightProvider::FooterHeightNotZero(), 150);
    BannerHeightProvider::ResetForNewProcess();
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 0);  // the next launch starts from 0
}

TEST_F(BannerHeightProviderTest, KeepsWaitingWhileThereIsNoAdsModuleOrFooter) {
    Store().SetInt(BannerHeightProvider::LastFooterHeightKey, 160);
    // The provider starts before there is a source, so it has to keep looking for one while it
    // waits.
    Provider();
    Frames(10);
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 160);
    auto& ads = InstallAds();
    // The height is already 120, but it must not be taken until the source says it has a footer.
    ads.hasFooter = false;
    ads.height = 120;
    Frames(10);
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 160);
    ads.hasFooter = true;
    Frames(3);
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 120);
}

TEST_F(BannerHeightProviderTest, AFooterNotAllowedAtStartIsZero) {
    auto& ads = InstallAds();
    ads.allowed = false;
    // A usable height is given on purpose, so the 0 below can come only from the footer not being
    // allowed.
    ads.height = 150;
    auto& provider = Provider();
    Frames(2);
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 0);
    EXPECT_FALSE(provider.IsWaitingForFooterHeight());
}

TEST_F(BannerHeightProviderTest, ABannerThatTurnsForbiddenWhileWaitingSetsNothing) {
    auto& ads = InstallAds();
    Provider();
    Frames(2);
    // Unlike a footer forbidden at the start, this one neither sets 0 nor takes the 150: the
    // default stays and nothing is announced.
    ads.allowed = false;  // no re-initialisation yet
    ads.height = 150;
    Frames(2);
    EXPECT_EQ(BannerHeightProvider::FooterHeight(), 148);
    EXPECT_TRUE(raised_.empty());
}

// A footer allowed again in the same session (a timed no-ads item ran out) must get its height back,
// or the banner covers the South hand until the next launch.
TEST_F(BannerHeightProviderTest, AFooterAllowedAgainWaitsForItsHeightAgain) {
    // The first pass forbids a footer whose height was already in use; the second starts from a
    // forbidden one that never had a height.
    for (const bool allowedAtStart : {true, false}) {
        SCOPED_TRACE(allowedAtStart);
        BannerHeightProvider::ResetForNewProcess();
        auto& ads = InstallAds();
        ads.allowed = allowedAtStart;
        ads.height = 150;
        auto& provider = Provider();
        Frames(2);
        ads.Reinitialize(false);
        EXPECT_EQ(BannerHeightProvider::FooterHeight(), 0);
        // Cleared before the footer is allowed again, otherwise the old 150 could be taken as the
        // new banner's height.
        ads.height = 0;  // the banner is rebuilt and has no size yet
        ads.Reinitialize(true);
        Frames(2);
        EXPECT_TRUE(provider.IsWaitingForFooterHeight());
        EXPECT_EQ(BannerHeightProvider::FooterHeight(), 0);
        ads.height = 151;
        Frames(2);
        EXPECT_EQ(BannerHeightProvider::FooterHeight(), 151);
        // The destroyed provider must have left the ad source's event, or a later raise would call
        // into a dead object. Its removal also lets the next pass create a provider that is not a
        // duplicate.
        World().Destroy(provider.Owner());
        Frame();
        EXPECT_FALSE(ads.reinitialized.HasListeners());
    }
}

TEST_F(BannerHeightProviderTest, ASecondProviderRemovesItself) {
    InstallAds();
    auto& first = Provider();
    // The reference is dropped because this object is gone after the next frame.
    Provider();
    Frame();
    EXPECT_EQ(BannerHeightProvider::Instance(), &first);
    EXPECT_EQ(World().FindObjectsOfType<BannerHeightProvider>().size(), 1u);
}

// A bar 36 canvas units above the bottom, on a canvas half as tall as the 2340 px screen: the 148 px
// footer room is 74 canvas units, which the bar stands on only while a footer is there and allowed.
TEST_F(BannerHeightProviderTest, ABottomRectangleKeepsItsDistanceAboveTheFooterRoomOnlyWhileAFooterIsAllowed) {
    auto& canvas = World().CreateObject("Canvas").AddComponent<Engine::Ui::RectTransform>();
    canvas.SetSizeDelta({540, 1170});
    auto& barObject = World().CreateObject("Bar", &canvas.Owner());
    auto& bar = barObject.AddComponent<Engine::Ui::RectTransform>();
    // No provider component exists in this test, so the 148 px is the static device default. The
    // lift is worked out again as the frames pass, which lets source changes show without any
    // event.
    auto& lift = barObject.AddComponent<UiToolkit::AboveFooterBanner>();
    lift.Bottom = 36;
    lift.CanvasRectTransform = &canvas;
    Frame();
    EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 36) << "no ad module";

    auto& ads = InstallAds();
    ads.hasFooter = false;
    Frame();
    EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 36) << "no footer wrapper yet";
    ads.hasFooter = true;
    Frame();
    EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 36 + 74) << "148 px of a 2340 px screen on a 1170 unit canvas";
    ads.allowed = false;
    Frame();
    EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 36);
    ads.allowed = true;
    // 40 px × 1170 / 2340 = 20 canvas units.
    BannerHeightProvider::SetFooterHeight(40);
    Frame();
    EXPECT_FLOAT_EQ(bar.AnchoredPosition().y, 36 + 20) << "the room follows the footer's height";
}

}  // namespace
