/*
 * Holds the settings both platforms share as plain public fields with defaults, so a configuration
 * file has to name only what differs. The platform records derive from it, add their own ad units
 * and images, and answer the two icon queries. Loading fills the fields by name through the lists
 * in ConfigurationRecordContracts.h, so a field added, renamed or removed here has to be changed
 * there as well.
 */
#pragma once
// What differs from one of the maker's games to the next: names, links, outside-service ids, ad units,
// notification texts and the switches of library features. One record per platform; read only through
// AppDeclinationManager::Instance()->Android, on every platform.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Tarrow/Configuration/GameProviders.h"
#include "Tarrow/Configuration/GuidProperty.h"
#include "Tarrow/Configuration/GuidPropertyTexture.h"
#include "Tarrow/Configuration/LocalizationString.h"
#include "Tarrow/Configuration/LocalizedNotificationDefinition.h"
#include "Tarrow/Configuration/NotificationTextures.h"
#include "platform/DeviceLanguage.h"

namespace Tarrow {

class AppDeclination {
public:
    virtual ~AppDeclination() = default;

    std::string AppName;
    std::string CompanyName;
    std::string ContactUsEmail;
    std::string ContactUsSubject;
    std::string BundleId;
    std::string UserAgreementLink;
    std::string PrivacyAndPolicyLink;
    bool LocalizationOnlyEnglish = false;
    std::vector<std::string> LocalizationFolders;
    // Starts on, so a file that leaves it out keeps the fallback enabled, with the English default
    // of the next field.
    bool LocalizationUseFallbackLang = true;
    // Written in the file as a language name; a value that is not one fails the load and leaves
    // the whole record at its defaults.
    Platform::DeviceLanguage LocalizationFallbackLang = Platform::DeviceLanguage::English;
    bool IsGameHandlingAppRatingManually = false;
    bool IsGameHandlingNotificationsManually = false;
    std::int32_t RoundsPlayedBeforePermissionRequest = 7;
    LocalizationString NotificationTitle;
    std::vector<NotificationTextures> LargeNotificationsIcons;
    std::vector<NotificationTextures> NotificationsIcons;
    std::vector<LocalizationString> NotificationMessages;
    std::vector<LocalizedNotificationDefinition> NotificationDefinitions;
    std::string AppsFlyerTracker;
    std::string FacebookAppId;
    // The JSON member uses this exact spelling, so field, contract and file have to change
    // together.
    std::string FacebookDispayName;
    std::string FacebookClientToken;
    std::string GoogleMobileAdsId;
    bool DelayAppMeasurementInit = false;
    GuidProperty FireBaseConfigFile;
    GuidProperty RemoteConfigDefaults;
    bool IsRewardedVideoEnabled = false;
    bool ShowFooterOnAdModuleReady = true;
    std::string ShareUrl;
    bool SharingEnabled = false;
    bool VipEnabled = false;
    bool MiniGamesEnabled = false;
    std::vector<std::string> Scenes;  // scene names
    // The type is qualified because the field has the same name, which would otherwise change what
    // GameProviders means inside the class.
    Tarrow::GameProviders GameProviders;
    bool EnableAsynchronousInitialization = false;
    bool ResetAudioSettingsAfterFullScreenAds = false;
    bool IsAmazonTestModeEnabled = false;
    std::string AmazonId;
    std::string AmazonFooterPhoneId;
    std::string AmazonFooterTabletId;
    bool RequestAmazonFooter = true;
    std::string AmazonInterstitialId;
    bool RequestAmazonInterstitial = false;
    bool CloudSyncEnabled = false;
    bool ShowStatusBar = false;

    virtual GuidPropertyTexture GetDefaultIcon() const = 0;
    virtual std::vector<GuidPropertyTexture> GetIcons() const = 0;

protected:
    // Protected, so outside code cannot copy a platform record through the base and lose its
    // derived part. No move operations are declared, so moving a derived record copies these base
    // fields.
    AppDeclination() = default;
    AppDeclination(const AppDeclination&) = default;
    AppDeclination& operator=(const AppDeclination&) = default;
};

}  // namespace Tarrow
