/*
 * Adds the Android settings to the shared declination: ad unit ids, Google service switches,
 * splash screen and icon references. AppDeclinationManager hands out this record as the one for
 * the current platform.
 */
#pragma once

#include <string>
#include <vector>

#include "Tarrow/Configuration/AppDeclination.h"

namespace Tarrow {

class AppDeclinationAndroid : public AppDeclination {
public:
    std::string AndroidBannerAdUnit;
    std::string AndroidMediumRectAdUnit;
    std::string AndroidInterstitialAdUnit;
    std::string AndroidRewardedVideoAdUnit;
    std::string AndroidFastRewardedVideoAdUnit;
    bool GoogleDriveEnabled = false;
    bool GooglePlayServicesEnabled = false;
    GuidProperty GooglePlayServicesResourcesFile;
    bool ExternalStorageEnabled = false;
    bool UseEngineSplashScreen = false;
    GuidPropertyTexture SplashScreen;
    bool RenderOutsideSafeArea = false;
    GuidPropertyTexture NotificationLargeIcon;
    GuidPropertyTexture NotificationIcon;
    GuidPropertyTexture IconDefault;
    GuidPropertyTexture IconAdaptiveBackground432;
    GuidPropertyTexture IconAdaptiveForeground432;
    GuidPropertyTexture IconRound192;
    GuidPropertyTexture Icon192;
    // This flag and the next start on, unlike the other flags of this class, so a file has to name
    // them to turn them off.
    bool OptimizeAdInitialization = true;
    bool OptimizeAdLoading = true;

    GuidPropertyTexture GetDefaultIcon() const override { return IconDefault; }
    // Returns only Icon192; the round and adaptive images are reached through their own fields.
    std::vector<GuidPropertyTexture> GetIcons() const override { return {Icon192}; }
};

}  // namespace Tarrow
