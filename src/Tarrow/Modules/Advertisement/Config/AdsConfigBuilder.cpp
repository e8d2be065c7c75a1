/*
 * Builds an AdsConfig in one pass: the remote record is read first, then the shared switches and
 * Amazon values are copied, then the ad unit ids of one platform and device class. Of the unit
 * ids, only the interstitial one can be replaced remotely; the others come straight from the
 * declination. The builder keeps no state, so each call reads its sources afresh.
 */
#include "Tarrow/Modules/Advertisement/Config/AdsConfigBuilder.h"

#include <exception>
#include <optional>
#include <string>

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::Advertisement {

namespace {

// Not empty means neither absent nor the empty text.
const std::string& Override(const std::optional<std::string>& remote, const std::string& declination) {
    // An empty remote text counts as not set, so a blank entry cannot wipe out the declination's
    // id. The result refers to one of the two arguments and is copied by the assignment at the
    // call.
    return remote && !remote->empty() ? *remote : declination;
}

}  // namespace

// Two different cases end in a default record: no value, through value_or, and a failed read,
// through the catch. Only the second is logged, on each call that meets it.
AdsConfigRemote AdsConfigBuilder::ReadRemote(
    const RemoteConfigSystem::IRemoteConfigSystem& remoteConfigSystem) {
    try {
        return remoteConfigSystem.GetValue<AdsConfigRemote>(AdsConfigRemote::RemoteKey)
            .value_or(AdsConfigRemote{});
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[Ads] Remote \"") + AdsConfigRemote::RemoteKey +
                        "\" could not be read, the defaults apply: " + ExceptionText::Full(e));
        return {};
    }
}

// Makes the same read as ReadRemote and drops the result; only whether it throws matters. Nothing
// is logged here, so it can be asked without adding to the log.
bool AdsConfigBuilder::IsRemoteReadable(const RemoteConfigSystem::IRemoteConfigSystem& remoteConfigSystem) {
    try {
        remoteConfigSystem.GetValue<AdsConfigRemote>(AdsConfigRemote::RemoteKey);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

AdsConfigBuilder::Device AdsConfigBuilder::RunningDevice() {
    return {Native::RunningPlatform(), Native::IsPhone(), Native::IsTablet()};
}

AdsConfig AdsConfigBuilder::FillConfig(const AppDeclinationManager& declinationManager,
                                       const RemoteConfigSystem::IRemoteConfigSystem& remoteConfigSystem) {
    return FillConfig(declinationManager, remoteConfigSystem, RunningDevice());
}

AdsConfig AdsConfigBuilder::FillConfig(const AppDeclinationManager& declinationManager,
                                       const RemoteConfigSystem::IRemoteConfigSystem& remoteConfigSystem,
                                       Device device) {
    AdsConfig config;
    config.Remote = ReadRemote(remoteConfigSystem);
    // Refers to the copy inside config, so the ids below are chosen from the very record that is
    // returned with them.
    const AdsConfigRemote& remote = config.Remote;

    // The shared switches and the Amazon values come from the Android record on every platform.
    const AppDeclinationAndroid& shared = declinationManager.Android;
    config.AmazonId = shared.AmazonId;
    // With the request switch off the id stays empty, whatever the declination holds. The choice
    // goes by IsPhone alone, so a device that is not a phone gets the tablet id.
    if (shared.RequestAmazonFooter)
        config.AmazonFooterId = device.IsPhone ? shared.AmazonFooterPhoneId : shared.AmazonFooterTabletId;
    if (shared.RequestAmazonInterstitial) config.AmazonInterstitialId = shared.AmazonInterstitialId;
    config.IsAmazonTestModeEnabled = shared.IsAmazonTestModeEnabled;
    config.IsRewardedVideoEnabled = shared.IsRewardedVideoEnabled;
    config.ShowFooterOnInitialize = shared.ShowFooterOnAdModuleReady;

    // On a platform that is neither of these two, the unit ids stay empty while the shared values
    // above are still filled in.
    if (device.Platform == RuntimePlatform::Android) {
        config.InterstitialId = Override(remote.AndroidInterstitialAdUnit, shared.AndroidInterstitialAdUnit);
        config.BannerUnitId = shared.AndroidBannerAdUnit;
        config.MrecUnitId = shared.AndroidMediumRectAdUnit;
        config.RewardedId = shared.AndroidRewardedVideoAdUnit;
        config.FastRewardedId = shared.AndroidFastRewardedVideoAdUnit;
    } else if (device.Platform == RuntimePlatform::IPhonePlayer) {
        const AppDeclinationIOS& ios = declinationManager.IOS;
        config.AmazonContentUrl = ios.AmazonContentUrl;
        // Everything that is not a tablet takes the iPhone set. For example, a remote
        // IPadInterstitialAdUnit has no effect on a phone.
        if (device.IsTablet) {
            config.InterstitialId = Override(remote.IPadInterstitialAdUnit, ios.IPadInterstitialAdUnit);
            config.BannerUnitId = ios.IPadBannerAdUnit;
            config.MrecUnitId = ios.IPadMediumRectAdUnit;
            config.RewardedId = ios.IPadRewardedAdUnit;
            config.FastRewardedId = ios.IPadFastRewardedVideoAdUnit;
        } else {
            config.InterstitialId = Override(remote.IPhoneInterstitialAdUnit, ios.IPhoneInterstitialAdUnit);
            config.BannerUnitId = ios.IPhoneBannerAdUnit;
            config.MrecUnitId = ios.IPhoneMediumRectAdUnit;
            config.RewardedId = ios.IPhoneRewardedVideoAdUnit;
            config.FastRewardedId = ios.IPhoneFastRewardedVideoAdUnit;
        }
    }
    return config;
}

}  // namespace Tarrow::Modules::Advertisement
