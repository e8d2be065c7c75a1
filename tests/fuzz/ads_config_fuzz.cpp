// The remote value "AdsConfig" resolved against a filled declination on each platform branch: it never
// throws, a value that does not parse gives the default remote record, and the declination's unit ids
// stay whatever the value holds, except the interstitial id its override may replace.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Modules/Advertisement/Config/AdsConfigBuilder.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

using Tarrow::Modules::Advertisement::AdsConfigBuilder;
using Tarrow::Modules::Advertisement::AdsConfigRemote;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    static Tarrow::AppDeclinationManager declination;
    declination.Android.AndroidBannerAdUnit = "banner";
    declination.IOS.IPhoneBannerAdUnit = "iphone-banner";
    declination.IOS.IPadBannerAdUnit = "ipad-banner";
    static const AdsConfigBuilder::Device devices[] = {
        {Tarrow::RuntimePlatform::Android, true, false},
        {Tarrow::RuntimePlatform::IPhonePlayer, true, false},
        {Tarrow::RuntimePlatform::IPhonePlayer, false, true},
    };
    static const char* const banners[] = {"banner", "iphone-banner", "ipad-banner"};
    const std::size_t branch = input.Reader(3);

    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    remote.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
        {AdsConfigRemote::RemoteKey, std::string(input.Text())}});
    bool parses = true;
    try {
        (void)remote.GetValue<AdsConfigRemote>(AdsConfigRemote::RemoteKey);
    } catch (const std::exception&) {
        parses = false;
    }
    const auto config = AdsConfigBuilder::FillConfig(declination, remote, devices[branch]);
    Require(config.BannerUnitId == banners[branch]);
    if (!parses)
        Require(Tarrow::DataCache::Serialize(config.Remote) ==
                Tarrow::DataCache::Serialize(AdsConfigRemote{}));
    // What was read writes out and reads back the same.
    const std::string written = Tarrow::DataCache::Serialize(config.Remote);
    Require(Tarrow::DataCache::Serialize(Tarrow::DataCache::Deserialize<AdsConfigRemote>(written)) ==
            written);
    (void)config.Remote.GetInterstitialProbability(std::string(input.Text().substr(0, 8)));
    return 0;
}
