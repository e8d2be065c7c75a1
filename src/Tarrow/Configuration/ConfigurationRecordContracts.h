/*
 * Tells the JSON serializer which members each configuration record has and how a device language
 * is written as text. ConfigurationLoader populates a record through these lists: the platform
 * records splice the shared list in front of their own, and their fields lead on to the lists of
 * the nested types. Code that loads a record must include this header first, because a
 * specialization has to be declared before the first use that would instantiate the template. A
 * new record member also needs a JsonField entry here to take part.
 */
#pragma once
// The JSON member lists of the configuration records: the asset files under assets/config/ name
// members exactly as the records do.

#include <tuple>

#include "Tarrow/Configuration/AppDeclinationAndroid.h"
#include "Tarrow/Configuration/AppDeclinationIOS.h"
#include "Tarrow/Serialization/JsonSerializer.h"
#include "platform/DeviceLanguage.h"

namespace Tarrow {

// A language is a single text value rather than an object with members, so it has a converter
// instead of a contract.
template <>
struct JsonConverter<Platform::DeviceLanguage> {
    static JsonSerializer::Json Write(Platform::DeviceLanguage language, JsonSerializer::Writer&) {
        // Writing the name keeps the file independent of the enum's numeric values.
        return Platform::ToString(language);
    }
    static void Read(const JsonSerializer::Json& json, Platform::DeviceLanguage& language,
                     JsonSerializer::Reader&) {
        // The type is checked before get<std::string>() is called, since a number or an object
        // holds no string to take. Both a wrong type and an unknown name end as an empty optional,
        // so one test below covers them.
        auto parsed =
            json.is_string() ? Platform::ParseDeviceLanguage(json.get<std::string>()) : std::nullopt;
        // Fail must not return, or the next line would dereference an empty optional. Its error
        // ends the whole load: LoadInto discards the partly filled copy and the record keeps its
        // defaults, even if only this one value was bad.
        if (!parsed) JsonSerializer::Reader::Fail("language", "expected a language name such as \"English\"");
        language = *parsed;
    }
};

// In the file a LocalizationString, such as NotificationTitle, is an object with one
// LocalizationId member, not a bare value.
template <>
struct JsonContract<LocalizationString> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("LocalizationId", &LocalizationString::LocalizationId));
    }
};
// Only the GUID text is stored; the path and object getters have nothing behind them at run time
// and so have no entry.
template <>
struct JsonContract<GuidProperty> {
    static constexpr auto Members() { return std::make_tuple(JsonField("Guid", &GuidProperty::Guid)); }
};
// Inherits the list above, so a texture reference has the same form in the file as a plain GUID
// reference. A pointer to a member of GuidProperty also works on objects of a class derived from
// it.
template <>
struct JsonContract<GuidPropertyTexture> : JsonContract<GuidProperty> {};
// Has its own list because inheriting the one for GuidProperty would leave out Id.
template <>
struct JsonContract<NotificationTextures> {
    static constexpr auto Members() {
        // Guid is the member inherited from GuidProperty, hence the base class in the pointer.
        return std::make_tuple(JsonField("Guid", &GuidProperty::Guid),
                               JsonField("Id", &NotificationTextures::Id));
    }
};
// The elements of AppDeclination::NotificationDefinitions take this form, each carrying its
// message and the ids of its two icons.
template <>
struct JsonContract<LocalizedNotificationDefinition> {
    using T = LocalizedNotificationDefinition;
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Message", &T::Message), JsonField("LargeIconId", &T::LargeIconId),
                               JsonField("IconId", &T::IconId));
    }
};
// Width and Height come from the file, not from a loaded image; they are the numbers
// AlternateIosAppIcon::IsValid compares with 1024.
template <>
struct JsonContract<TextureReference> {
    static constexpr auto Members() {
        return std::make_tuple(JsonField("Guid", &TextureReference::Guid),
                               JsonField("Width", &TextureReference::Width),
                               JsonField("Height", &TextureReference::Height));
    }
};
// Used for the elements of AlternativeAppIcons in the iOS record. Reading fills the fields without
// validating them; the checks are in IsValid, which has to be called separately.
template <>
struct JsonContract<AlternateIosAppIcon> {
    using T = AlternateIosAppIcon;
    static constexpr auto Members() {
        // Image is optional: when the file leaves it out it stays empty, which IsValid reports as
        // "Image is null".
        return std::make_tuple(JsonField("Dimension", &T::Dimension), JsonField("Name", &T::Name),
                               JsonField("Image", &T::Image));
    }
};
// The shared list names a GameProviders field, and this gives its type a contract with nothing to
// read. A member added to that struct needs a JsonField here.
template <>
struct JsonContract<GameProviders> {
    static constexpr auto Members() { return std::tuple<>(); }
};

// The part of the list that both platform records share. It is an ordinary struct and not a
// JsonContract specialization because AppDeclination is abstract and is loaded only as part of a
// platform record. A field added to AppDeclination goes in here once and reaches both files.
struct AppDeclinationContract {
    using T = AppDeclination;
    static constexpr auto Members() {
        // The pointers are to members of AppDeclination and apply unchanged to the derived
        // records. Each text is the key looked for in the file, so it has to match the asset files
        // letter for letter.
        return std::make_tuple(
            JsonField("AppName", &T::AppName), JsonField("CompanyName", &T::CompanyName),
            JsonField("ContactUsEmail", &T::ContactUsEmail),
            JsonField("ContactUsSubject", &T::ContactUsSubject), JsonField("BundleId", &T::BundleId),
            JsonField("UserAgreementLink", &T::UserAgreementLink),
            JsonField("PrivacyAndPolicyLink", &T::PrivacyAndPolicyLink),
            JsonField("LocalizationOnlyEnglish", &T::LocalizationOnlyEnglish),
            JsonField("LocalizationFolders", &T::LocalizationFolders),
            JsonField("LocalizationUseFallbackLang", &T::LocalizationUseFallbackLang),
            JsonField("LocalizationFallbackLang", &T::LocalizationFallbackLang),
            JsonField("IsGameHandlingAppRatingManually", &T::IsGameHandlingAppRatingManually),
            JsonField("IsGameHandlingNotificationsManually", &T::IsGameHandlingNotificationsManually),
            JsonField("RoundsPlayedBeforePermissionRequest", &T::RoundsPlayedBeforePermissionRequest),
            JsonField("NotificationTitle", &T::NotificationTitle),
            JsonField("LargeNotificationsIcons", &T::LargeNotificationsIcons),
            JsonField("NotificationsIcons", &T::NotificationsIcons),
            JsonField("NotificationMessages", &T::NotificationMessages),
            JsonField("NotificationDefinitions", &T::NotificationDefinitions),
            JsonField("AppsFlyerTracker", &T::AppsFlyerTracker),
            JsonField("FacebookAppId", &T::FacebookAppId),
            JsonField("FacebookDispayName", &T::FacebookDispayName),
            JsonField("FacebookClientToken", &T::FacebookClientToken),
            JsonField("GoogleMobileAdsId", &T::GoogleMobileAdsId),
            JsonField("DelayAppMeasurementInit", &T::DelayAppMeasurementInit),
            JsonField("FireBaseConfigFile", &T::FireBaseConfigFile),
            JsonField("RemoteConfigDefaults", &T::RemoteConfigDefaults),
            JsonField("IsRewardedVideoEnabled", &T::IsRewardedVideoEnabled),
            JsonField("ShowFooterOnAdModuleReady", &T::ShowFooterOnAdModuleReady),
            JsonField("ShareUrl", &T::ShareUrl), JsonField("SharingEnabled", &T::SharingEnabled),
            JsonField("VipEnabled", &T::VipEnabled), JsonField("MiniGamesEnabled", &T::MiniGamesEnabled),
            JsonField("Scenes", &T::Scenes), JsonField("GameProviders", &T::GameProviders),
            JsonField("EnableAsynchronousInitialization", &T::EnableAsynchronousInitialization),
            JsonField("ResetAudioSettingsAfterFullScreenAds", &T::ResetAudioSettingsAfterFullScreenAds),
            JsonField("IsAmazonTestModeEnabled", &T::IsAmazonTestModeEnabled),
            JsonField("AmazonId", &T::AmazonId), JsonField("AmazonFooterPhoneId", &T::AmazonFooterPhoneId),
            JsonField("AmazonFooterTabletId", &T::AmazonFooterTabletId),
            JsonField("RequestAmazonFooter", &T::RequestAmazonFooter),
            JsonField("AmazonInterstitialId", &T::AmazonInterstitialId),
            JsonField("RequestAmazonInterstitial", &T::RequestAmazonInterstitial),
            JsonField("CloudSyncEnabled", &T::CloudSyncEnabled),
            JsonField("ShowStatusBar", &T::ShowStatusBar));
    }
};

// The contract behind AppDeclinationAndroid.json, which AppDeclinationManager::LoadRecords reads
// into its Android record.
template <>
struct JsonContract<AppDeclinationAndroid> {
    using T = AppDeclinationAndroid;
    static constexpr auto Members() {
        // tuple_cat makes one flat list, so in the file AppName and AndroidBannerAdUnit sit side
        // by side at the top level, with no nested object for the shared part.
        return std::tuple_cat(
            AppDeclinationContract::Members(),
            std::make_tuple(JsonField("AndroidBannerAdUnit", &T::AndroidBannerAdUnit),
                            JsonField("AndroidMediumRectAdUnit", &T::AndroidMediumRectAdUnit),
                            JsonField("AndroidInterstitialAdUnit", &T::AndroidInterstitialAdUnit),
                            JsonField("AndroidRewardedVideoAdUnit", &T::AndroidRewardedVideoAdUnit),
                            JsonField("AndroidFastRewardedVideoAdUnit", &T::AndroidFastRewardedVideoAdUnit),
                            JsonField("GoogleDriveEnabled", &T::GoogleDriveEnabled),
                            JsonField("GooglePlayServicesEnabled", &T::GooglePlayServicesEnabled),
                            JsonField("GooglePlayServicesResourcesFile", &T::GooglePlayServicesResourcesFile),
                            JsonField("ExternalStorageEnabled", &T::ExternalStorageEnabled),
                            JsonField("UseEngineSplashScreen", &T::UseEngineSplashScreen),
                            JsonField("SplashScreen", &T::SplashScreen),
                            JsonField("RenderOutsideSafeArea", &T::RenderOutsideSafeArea),
                            JsonField("NotificationLargeIcon", &T::NotificationLargeIcon),
                            JsonField("NotificationIcon", &T::NotificationIcon),
                            JsonField("IconDefault", &T::IconDefault),
                            JsonField("IconAdaptiveBackground432", &T::IconAdaptiveBackground432),
                            JsonField("IconAdaptiveForeground432", &T::IconAdaptiveForeground432),
                            JsonField("IconRound192", &T::IconRound192), JsonField("Icon192", &T::Icon192),
                            JsonField("OptimizeAdInitialization", &T::OptimizeAdInitialization),
                            JsonField("OptimizeAdLoading", &T::OptimizeAdLoading)));
    }
};

// The contract behind AppDeclinationIOS.json, built like the Android one: shared members first,
// then those of this platform.
template <>
struct JsonContract<AppDeclinationIOS> {
    using T = AppDeclinationIOS;
    static constexpr auto Members() {
        // The file repeats the shared members with its own values; nothing is taken over from the
        // Android record, so a shared setting that should be equal on both platforms has to be
        // written in both files.
        return std::tuple_cat(
            AppDeclinationContract::Members(),
            std::make_tuple(JsonField("IPhoneBannerAdUnit", &T::IPhoneBannerAdUnit),
                            JsonField("IPhoneMediumRectAdUnit", &T::IPhoneMediumRectAdUnit),
                            JsonField("IPhoneInterstitialAdUnit", &T::IPhoneInterstitialAdUnit),
                            JsonField("IPhoneRewardedVideoAdUnit", &T::IPhoneRewardedVideoAdUnit),
                            JsonField("IPhoneFastRewardedVideoAdUnit", &T::IPhoneFastRewardedVideoAdUnit),
                            JsonField("IPadBannerAdUnit", &T::IPadBannerAdUnit),
                            JsonField("IPadMediumRectAdUnit", &T::IPadMediumRectAdUnit),
                            JsonField("IPadInterstitialAdUnit", &T::IPadInterstitialAdUnit),
                            JsonField("IPadRewardedAdUnit", &T::IPadRewardedAdUnit),
                            JsonField("IPadFastRewardedVideoAdUnit", &T::IPadFastRewardedVideoAdUnit),
                            JsonField("AppleId", &T::AppleId),
                            JsonField("AmazonContentUrl", &T::AmazonContentUrl),
                            JsonField("iCloudEnabled", &T::iCloudEnabled),
                            JsonField("UseStoryboardForLaunchScreen", &T::UseStoryboardForLaunchScreen),
                            JsonField("LaunchImageContentsFile", &T::LaunchImageContentsFile),
                            JsonField("AlternativeAppIcons", &T::AlternativeAppIcons)));
    }
};

}  // namespace Tarrow
