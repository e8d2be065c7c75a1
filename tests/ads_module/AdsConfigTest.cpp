// The resolved ad configuration: the platform's and device class's unit ids with the remote interstitial
// override, the Amazon values and switches, the remote record's defaults, and a remote value that does
// not parse.
#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <string>

#include "LogCapture.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Advertisement/Config/AdsConfigBuilder.h"
#include "platform/DeviceProfile.h"
#include "platform/android/DesktopAndroid.h"

namespace {

using Tarrow::Modules::Advertisement::Wrappers::InterstitialShowEvent;
using Tarrow::RuntimePlatform;
using Tarrow::Modules::Advertisement::AdsConfig;
using Tarrow::Modules::Advertisement::AdsConfigBuilder;
using Tarrow::Modules::Advertisement::AdsConfigRemote;
using Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake;
using ::testing::HasSubstr;

// Tests compare the AdsConfig that FillConfig builds from the declination with expected strings.
// The constructor gives each unit id its own text, prefixed a- for Android, p- for iPhone and t-
// for iPad, so an id taken from the wrong device or format shows up directly in the failed
// comparison. GoogleTest builds a new fixture for each test, so changes to the declination do not
// pass from one test to another, but they do last through the loops inside a test.
class AdsConfigTest : public ::testing::Test {
protected:
    AdsConfigTest() {
        auto& android = declination.Android;
        android.AndroidBannerAdUnit = "a-banner";
        android.AndroidMediumRectAdUnit = "a-mrec";
        android.AndroidInterstitialAdUnit = "a-inter";
        android.AndroidRewardedVideoAdUnit = "a-rewarded";
        android.AndroidFastRewardedVideoAdUnit = "a-fast";
        android.AmazonId = "amazon";
        android.AmazonFooterPhoneId = "amazon-phone";
        android.AmazonFooterTabletId = "amazon-tablet";
        android.AmazonInterstitialId = "amazon-inter";
        android.IsAmazonTestModeEnabled = true;
        android.IsRewardedVideoEnabled = true;
        // Off here and compared with ShowFooterOnInitialize in the result, the differently named
        // member that receives it.
        android.ShowFooterOnAdModuleReady = false;
        auto& ios = declination.IOS;
        ios.IPhoneBannerAdUnit = "p-banner";
        ios.IPhoneMediumRectAdUnit = "p-mrec";
        ios.IPhoneInterstitialAdUnit = "p-inter";
        ios.IPhoneRewardedVideoAdUnit = "p-rewarded";
        ios.IPhoneFastRewardedVideoAdUnit = "p-fast";
        ios.IPadBannerAdUnit = "t-banner";
        ios.IPadMediumRectAdUnit = "t-mrec";
        ios.IPadInterstitialAdUnit = "t-inter";
        ios.IPadRewardedAdUnit = "t-rewarded";
        ios.IPadFastRewardedVideoAdUnit = "t-fast";
        ios.AmazonContentUrl = "https://content.example";
        // The iOS record's own copies of the shared switches are never read.
        ios.AmazonId = "ios-amazon";
        // The opposite of the Android value, so a build that took the switch from this record
        // would fail the rewarded check on the iOS rows.
        ios.IsRewardedVideoEnabled = false;
    }
    // The locator outlives the fixture, so a profile registered by one test is taken out before
    // the next one starts. Tests that registered nothing pass through here too.
    ~AdsConfigTest() override { Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr); }

    // The remote configuration with "AdsConfig" set to `value`, or without the key.
    RemoteConfigSystemFake& Remote(const std::optional<std::string>& value) {
        // The unrelated key keeps the data non-empty, so leaving out the value tests a missing key
        // and not an empty configuration.
        RemoteConfigSystemFake::Data data{{"other", "1"}};
        // No value leaves the key out, while an empty string stores the key with an empty value.
        // The tests need both forms.
        if (value) data[AdsConfigRemote::RemoteKey] = *value;
        // Each call fills the same fake again, so a reference from an earlier call shows the
        // newest value. Callers therefore pass the result straight to FillConfig.
        remote.Initialize(data);
        return remote;
    }

    Tarrow::AppDeclinationManager declination;
    RemoteConfigSystemFake remote;
};

// Comparing the serialised text checks all the members that are written with one assertion,
// without an equality operator on the record.
std::string Json(const AdsConfigRemote& record) {
    return Tarrow::DataCache::Serialize(record);
}

// One row of the table: the inputs first, then the expected strings. Rows are filled by position,
// so a new member needs a value at the same place in each row.
struct FillCase {
    const char* name;
    AdsConfigBuilder::Device device;
    // No value means that the key is absent; an empty string means that it is present with nothing
    // in it.
    std::optional<std::string> remote;
    // Both request switches are written to the Android record, on iOS rows as well, because the
    // Amazon values are shared.
    bool requestFooter;
    bool requestInterstitial;
    // Expected.
    const char* interstitial;
    const char* banner;
    const char* mrec;
    const char* rewarded;
    const char* fast;
    // Empty when the footer was not requested, otherwise the phone or tablet id by device class,
    // whatever the platform.
    const char* amazonFooter;
    const char* amazonInterstitial;
    const char* contentUrl;
};

// The first flag is set for the phones and the second for the tablets; exactly one of them is set
// in each of these devices.
constexpr AdsConfigBuilder::Device AndroidPhone{RuntimePlatform::Android, true, false};
constexpr AdsConfigBuilder::Device AndroidTablet{RuntimePlatform::Android, false, true};
constexpr AdsConfigBuilder::Device IPhone{RuntimePlatform::IPhonePlayer, true, false};
constexpr AdsConfigBuilder::Device IPad{RuntimePlatform::IPhonePlayer, false, true};
// Neither Android nor iOS, but still a phone: it gets no unit ids, yet the phone flag still
// selects the Amazon footer id.
constexpr AdsConfigBuilder::Device Desktop{RuntimePlatform::LinuxPlayer, true, false};

// All three keys are present at once, so a row also proves that a device ignores the overrides
// meant for the others. An iPad must end with r-ipad, not r-iphone.
const char* const Overrides =
    R"({"AndroidInterstitialAdUnit":"r-android","IPhoneInterstitialAdUnit":"r-iphone","IPadInterstitialAdUnit":"r-ipad"})";
// A key that is present but empty must not blank the id: the declination's own one stays, for
// example t-inter on an iPad.
const char* const EmptyOverrides =
    R"({"AndroidInterstitialAdUnit":"","IPhoneInterstitialAdUnit":"","IPadInterstitialAdUnit":""})";

// For "ipad, override" the interstitial becomes r-ipad while the banner stays t-banner, since only
// the interstitial can be overridden. Both Amazon ids are empty because both requests are off, but
// the content URL stays, as it depends on the platform alone. The last row has overrides too and
// still expects an empty interstitial, because no key belongs to that platform.
const FillCase FillCases[] = {
    {"android phone, no remote", AndroidPhone, std::nullopt, true, true, "a-inter", "a-banner", "a-mrec",
     "a-rewarded", "a-fast", "amazon-phone", "amazon-inter", ""},
    {"android tablet, empty value", AndroidTablet, "", true, false, "a-inter", "a-banner", "a-mrec",
     "a-rewarded", "a-fast", "amazon-tablet", "", ""},
    {"android, override", AndroidPhone, Overrides, false, true, "r-android", "a-banner", "a-mrec",
     "a-rewarded", "a-fast", "", "amazon-inter", ""},
    {"android, empty override", AndroidTablet, EmptyOverrides, false, false, "a-inter", "a-banner", "a-mrec",
     "a-rewarded", "a-fast", "", "", ""},
    {"iphone, no remote", IPhone, std::nullopt, true, true, "p-inter", "p-banner", "p-mrec", "p-rewarded",
     "p-fast", "amazon-phone", "amazon-inter", "https://content.example"},
    {"iphone, override", IPhone, Overrides, true, false, "r-iphone", "p-banner", "p-mrec", "p-rewarded",
     "p-fast", "amazon-phone", "", "https://content.example"},
    {"iphone, empty override", IPhone, EmptyOverrides, false, true, "p-inter", "p-banner", "p-mrec",
     "p-rewarded", "p-fast", "", "amazon-inter", "https://content.example"},
    {"ipad, empty value", IPad, "", true, true, "t-inter", "t-banner", "t-mrec", "t-rewarded", "t-fast",
     "amazon-tablet", "amazon-inter", "https://content.example"},
    {"ipad, override", IPad, Overrides, false, false, "r-ipad", "t-banner", "t-mrec", "t-rewarded", "t-fast",
     "", "", "https://content.example"},
    {"ipad, empty override", IPad, EmptyOverrides, true, false, "t-inter", "t-banner", "t-mrec", "t-rewarded",
     "t-fast", "amazon-tablet", "", "https://content.example"},
    {"another platform", Desktop, Overrides, true, true, "", "", "", "", "", "amazon-phone", "amazon-inter",
     ""},
};

TEST_F(AdsConfigTest, FillConfigTakesThePlatformsIdsTheRemoteInterstitialOverrideAndTheAmazonRequests) {
    for (const FillCase& c : FillCases) {
        SCOPED_TRACE(c.name);
        // The declination is shared by all rows, so both switches are set on each pass; otherwise
        // a row would inherit them from the one before.
        declination.Android.RequestAmazonFooter = c.requestFooter;
        declination.Android.RequestAmazonInterstitial = c.requestInterstitial;
        // Passing the device explicitly lets the iOS rows run on any build machine.
        const AdsConfig config = AdsConfigBuilder::FillConfig(declination, Remote(c.remote), c.device);
        EXPECT_EQ(config.InterstitialId, c.interstitial);
        EXPECT_EQ(config.BannerUnitId, c.banner);
        EXPECT_EQ(config.MrecUnitId, c.mrec);
        EXPECT_EQ(config.RewardedId, c.rewarded);
        EXPECT_EQ(config.FastRewardedId, c.fast);
        EXPECT_EQ(config.AmazonFooterId, c.amazonFooter);
        EXPECT_EQ(config.AmazonInterstitialId, c.amazonInterstitial);
        EXPECT_EQ(config.AmazonContentUrl, c.contentUrl);
        // The shared values come from the Android record on every platform.
        EXPECT_EQ(config.AmazonId, "amazon");
        EXPECT_TRUE(config.IsAmazonTestModeEnabled);
        EXPECT_TRUE(config.IsRewardedVideoEnabled);
        EXPECT_FALSE(config.ShowFooterOnInitialize);
    }
}

// This calls FillConfig without a device, so the platform and the phone or tablet choice have to
// come from the environment prepared in the loop.
TEST_F(AdsConfigTest, TheRunningBuildResolvesAndroidIdsForTheDeviceItRunsOn) {
    for (const char* device : {"tablet", "phone"}) {
        auto profile = std::make_shared<Platform::DeviceProfile>(
            Platform::DeviceProfile::Load(HEARTS_ASSETS_DIR "/devices", device));
        // Made anew for each profile and alive until the end of the pass, so it is in place when
        // FillConfig runs.
        Platform::Android::DesktopAndroid android{profile};
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
        // The expected footer id below is chosen with the same flag, so this first checks that the
        // loaded profile really is of the named kind.
        ASSERT_EQ(profile->IsTablet(), std::string(device) == "tablet");
        const AdsConfig config = AdsConfigBuilder::FillConfig(declination, Remote(std::nullopt));
        EXPECT_EQ(config.BannerUnitId, "a-banner") << device;
        EXPECT_EQ(config.AmazonFooterId, profile->IsTablet() ? "amazon-tablet" : "amazon-phone") << device;
    }
}

// An absent key, an empty value and an empty JSON object must all serialise to the same text as a
// default-constructed record.
TEST_F(AdsConfigTest, WithoutARemoteValueTheRecordHasItsDefaults) {
    const std::string defaults = Json(AdsConfigRemote{});
    for (const std::optional<std::string>& value :
         {std::optional<std::string>{}, std::optional<std::string>{""}, std::optional<std::string>{"{}"}}) {
        const AdsConfigRemote remoteRecord =
            AdsConfigBuilder::FillConfig(declination, Remote(value), AndroidPhone).Remote;
        EXPECT_EQ(Json(remoteRecord), defaults) << value.value_or("(absent)");
    }
    // The loop has shown that the resolved records equal a default one, so the single values can
    // be checked on a plain record.
    const AdsConfigRemote record;
    EXPECT_EQ(record.MinDaysSinceInstall, 0);
    EXPECT_EQ(record.MinGamesStartedSinceInstall, 0);
    EXPECT_EQ(record.MinAppLaunchesSinceInstall, 0);
    EXPECT_FLOAT_EQ(record.MinSecondsBetweenInterstitials, 10);
    EXPECT_TRUE(record.ShowBanners);
    EXPECT_TRUE(record.ShowMrec);
    // Unset by default, which leaves the declination's interstitial id in force.
    EXPECT_FALSE(record.AndroidInterstitialAdUnit);
    // Only NewGame and EndGameBeforeResults start with a chance above zero. The last entry, 8,
    // lies just past the eight moments numbered 0 to 7 and must give 0 instead of failing.
    const std::pair<InterstitialShowEvent, float> moments[] = {
        {InterstitialShowEvent::NewGame, 0.8f},           {InterstitialShowEvent::EndGameBeforeResults, 0.8f},
        {InterstitialShowEvent::EndGameAfterResults, 0},  {InterstitialShowEvent::EndRoundBeforeResults, 0},
        {InterstitialShowEvent::EndRoundAfterResults, 0}, {InterstitialShowEvent::CloseMenu, 0},
        {InterstitialShowEvent::BackFromBackground, 0},   {InterstitialShowEvent::BackToMainMenu, 0},
        {static_cast<InterstitialShowEvent>(8), 0},
    };
    for (const auto& [moment, probability] : moments)
        EXPECT_FLOAT_EQ(record.GetInterstitialProbability(moment), probability) << static_cast<int>(moment);
}

TEST_F(AdsConfigTest, EachMomentReadsItsOwnMember) {
    // Each member gets a different number, so two swapped members cannot pass. 0.8 is not among
    // them because it is the default of two members, and a value that was never read could then
    // look right.
    const char* const value =
        R"({"NewGameInterstitialProbability":0.1,"EndGameBeforeResultsInterstitialProbability":0.2,
        "EndGameAfterResultsInterstitialProbability":0.3,"EndRoundBeforeResultsInterstitialProbability":0.4,
        "EndRoundAfterResultsInterstitialProbability":0.5,"CloseMenuInterstitialProbability":0.6,
        "BackFromBackgroundInterstitialProbability":0.7,"BackToMainMenuInterstitialProbability":0.9})";
    const AdsConfigRemote record =
        AdsConfigBuilder::FillConfig(declination, Remote(value), AndroidPhone).Remote;
    // Indexed by the numeric value of the moment, so this also fixes the order of the enumeration:
    // moment 4 is EndRoundAfterResults and must return 0.5.
    const float expected[] = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.9f};
    for (int moment = 0; moment < 8; ++moment)
        EXPECT_FLOAT_EQ(record.GetInterstitialProbability(static_cast<InterstitialShowEvent>(moment)),
                        expected[moment])
            << moment;
}

TEST_F(AdsConfigTest, OnlyShowMrecOffKeepsEveryOtherDefault) {
    const AdsConfigRemote record =
        AdsConfigBuilder::FillConfig(declination, Remote(R"({"ShowMrec":false})"), AndroidPhone).Remote;
    EXPECT_FALSE(record.ShowMrec);
    // The expected record differs from the defaults in this one member, so the text comparison
    // fails if reading a partial object changes anything else.
    AdsConfigRemote expected;
    expected.ShowMrec = false;
    EXPECT_EQ(Json(record), Json(expected));
}

// The lookup by name returns an optional, unlike the lookup by moment, so a listed probability of
// 0 can be told apart from a name that is not listed.
TEST_F(AdsConfigTest, NamedProbabilitiesAreAbsentUnlessListed) {
    AdsConfigRemote record =
        AdsConfigBuilder::FillConfig(
            declination,
            Remote(R"({"InterstitialProbabilities":{"shop":0.25,"zero":0},"InterstitialEvents":{"shop":3}})"),
            AndroidPhone)
            .Remote;
    // 0.25 has an exact binary form, so plain equality is enough here.
    EXPECT_EQ(record.GetInterstitialProbability(std::string("shop")), 0.25f);
    EXPECT_EQ(record.GetInterstitialProbability(std::string("zero")), 0.0f);
    EXPECT_EQ(record.GetInterstitialProbability(std::string("missing")), std::nullopt) << "nothing, not 0";
    EXPECT_EQ(record.InterstitialEvents->at("shop"), 3);
    // A JSON null in place of the map counts as no names at all: the record is still read and the
    // lookup returns nothing.
    record = AdsConfigBuilder::FillConfig(declination, Remote(R"({"InterstitialProbabilities":null})"),
                                          AndroidPhone)
                 .Remote;
    EXPECT_EQ(record.GetInterstitialProbability(std::string("shop")), std::nullopt);
}

// The values fail in different ways: broken syntax, a string where a boolean belongs, an array
// instead of an object, and a number too large for its member. Each must cost only the remote
// record, not the ids.
TEST_F(AdsConfigTest, AnUnreadableRemoteValueIsLoggedAndTheDefaultsApplyWithTheDeclinationsIds) {
    for (const char* value :
         {"{not json", R"({"ShowMrec":"no"})", "[1,2]", R"({"MinDaysSinceInstall":1.5e40})"}) {
        SCOPED_TRACE(value);
        // A new capture on each pass, so the count of one error below belongs to this value alone.
        LogCapture log;
        // Declared outside the assertion, because the macro runs its statement in an inner block
        // and the result is needed afterwards.
        AdsConfig config;
        ASSERT_NO_THROW(config = AdsConfigBuilder::FillConfig(declination, Remote(value), AndroidPhone));
        EXPECT_EQ(Json(config.Remote), Json(AdsConfigRemote{}));
        EXPECT_EQ(config.InterstitialId, "a-inter");
        EXPECT_EQ(config.BannerUnitId, "a-banner");
        const auto errors = log.Errors();
        // Stops the test before the first element is read from an empty list.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_THAT(errors[0], HasSubstr("\"AdsConfig\" could not be read"));
    }
}

}  // namespace
