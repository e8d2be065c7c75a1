#include "Tarrow/Modules/Advertisement/Ads.h"

#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Config/AdsConfigBuilder.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Tarrow/Modules/Advertisement/Stats/AdsStats.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"

namespace Tarrow::Modules::Advertisement {

Ads::Ads() : Stats_(std::make_unique<AdsStats>(true)) {}

Ads::~Ads() = default;

Wrappers::FooterAd* Ads::Footer() {
    const Ads* ads = Instance();
    return ads ? ads->_footerAd.get() : nullptr;
}

Wrappers::MrecAd* Ads::Mrec() {
    const Ads* ads = Instance();
    return ads ? ads->_mrecAd.get() : nullptr;
}

Wrappers::InterstitialAd* Ads::Interstitial() {
    const Ads* ads = Instance();
    return ads ? ads->_interstitialAd.get() : nullptr;
}

Wrappers::RewardedAd* Ads::Rewarded() {
    const Ads* ads = Instance();
    return ads ? ads->_rewardedAd.get() : nullptr;
}

AdsConfig Ads::FillConfig(const AppDeclinationManager& appDeclination,
                          const RemoteConfigSystem::IRemoteConfigSystem& remoteConfigSystem) {
    return AdsConfigBuilder::FillConfig(appDeclination, remoteConfigSystem);
}

void Ads::AddVisibilityBanOnAds(const Common::AdVisibilityBan& ban) {
    Common::AdVisibilityBanManager::AddBan(QVAdType::Banner, ban);
    Common::AdVisibilityBanManager::AddBan(QVAdType::MediumRect, ban);
}

void Ads::RemoveVisibilityBanOnAds(const Common::AdVisibilityBan& ban) {
    Common::AdVisibilityBanManager::RemoveBan(QVAdType::Banner, ban);
    Common::AdVisibilityBanManager::RemoveBan(QVAdType::MediumRect, ban);
}

void Ads::AddSettingsBanOnAds() { AddVisibilityBanOnAds(Common::AdVisibilityBanManager::SettingsAdVisibilityBan()); }

void Ads::RemoveSettingsBanOnAds() { RemoveVisibilityBanOnAds(Common::AdVisibilityBanManager::SettingsAdVisibilityBan()); }

std::string Ads::MediationName() const {
    if (!_mediation) return NoMediationName;
    std::string name = _mediation->MediationName();
    return name.empty() ? NoMediationName : name;
}

std::optional<std::string> Ads::AdmobSDKVersion() const {
    if (!_mediation) return std::nullopt;
    return _mediation->AdmobSDKVersion();
}

bool Ads::IsFooterVisible() const {
    if (!_mediation || !_mediation->FooterBanner()) return false;
    return _mediation->FooterBanner()->CurrentlyVisible();
}

bool Ads::IsMrecVisible() const {
    if (!_mediation || !_mediation->MediumRect()) return false;
    return _mediation->MediumRect()->CurrentlyVisible();
}

float Ads::FooterHeightInPixels() {
    if (_footerHeight) return *_footerHeight;
    if (_mediation && _mediation->FooterBanner()) {
        const float height = _mediation->FooterBanner()->AdSizeInPixels().Height;
        if (height > 0) _footerHeight = height;
    }
    return _footerHeight.value_or(0.0f);
}

// The set-up itself (Initialize onwards) is still to come; until then the module only stores its inputs.
void Ads::Initialize(AppDeclinationManager* /*appDeclination*/,
                     RemoteConfigSystem::IRemoteConfigSystem* /*remoteConfigSystem*/, VipStatus::IVipStatus* vipStatus,
                     Inventory::IInventory* inventory, CustomEvents::ICustomEventLib* /*customEvents*/,
                     Att::AttManager* /*attManager*/, const TarrowConfig* /*config*/) {
    _vipStatus = vipStatus;
    _inventory = inventory;
    SetStatus(ModuleStatus::Initializing);
}

Ads::AdsPermissions Ads::CurrentAdsPermissions() const { return GetAdsPermissions(_inventory, _vipStatus, Config_); }

Ads::AdsPermissions Ads::GetAdsPermissions(const Inventory::IInventory* /*inventory*/,
                                           const VipStatus::IVipStatus* /*vip*/, const AdsConfig& adsConfig) {
    return AdsPermissions(true, true, true, adsConfig.IsRewardedVideoEnabled);
}

void Ads::ChangeOrientation() {}

void Ads::ResetAudioSettings() {}

}  // namespace Tarrow::Modules::Advertisement
