/*
 * Adds the iOS settings to the shared declination, with separate ad unit ids for iPhone and iPad,
 * launch images and a set of icons. The icon queries return copies of the references, not loaded
 * images.
 */
#pragma once

#include <string>
#include <vector>

#include "Tarrow/Configuration/AlternateIosAppIcon.h"
#include "Tarrow/Configuration/AppDeclination.h"

namespace Tarrow {

// Read on iOS only; the Android build carries it for the manager's completeness.
class AppDeclinationIOS : public AppDeclination {
public:
    std::string IPhoneBannerAdUnit;
    std::string IPhoneMediumRectAdUnit;
    std::string IPhoneInterstitialAdUnit;
    std::string IPhoneRewardedVideoAdUnit;
    std::string IPhoneFastRewardedVideoAdUnit;
    std::string IPadBannerAdUnit;
    std::string IPadMediumRectAdUnit;
    std::string IPadInterstitialAdUnit;
    // Named without "Video", unlike its iPhone counterpart; the JSON member follows this spelling.
    std::string IPadRewardedAdUnit;
    std::string IPadFastRewardedVideoAdUnit;
    std::string AppleId;
    std::string AmazonContentUrl;
    bool iCloudEnabled = false;
    bool UseStoryboardForLaunchScreen = false;
    GuidProperty LaunchImageContentsFile;
    GuidPropertyTexture SplashScreen_640x960, SplashScreen_640x1136, SplashScreen_1024x768,
        SplashScreen_2048x1536;
    GuidPropertyTexture Iphone1X, Iphone2x, Iphone3x, Ipad1x, Ipad2x;
    GuidPropertyTexture IconDefault, Icon180, Icon167, Icon152, Icon144, Icon120, Icon114, Icon76, Icon72,
        Icon57;
    // AlternateIosAppIcon::IsValid accepts an entry only with a name and a 1024x1024 image.
    std::vector<AlternateIosAppIcon> AlternativeAppIcons;

    GuidPropertyTexture GetDefaultIcon() const override { return IconDefault; }
    // Ordered from the largest number in the name to the smallest; IconDefault is left out and
    // comes from GetDefaultIcon.
    std::vector<GuidPropertyTexture> GetIcons() const override {
        return {Icon180, Icon167, Icon152, Icon144, Icon120, Icon114, Icon76, Icon72, Icon57};
    }
};

}  // namespace Tarrow
