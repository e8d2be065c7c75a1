#pragma once
// The advertising module and the one facade through which the game reaches ads. It resolves the ad
// configuration, decides which kinds the player may see, waits for the VIP service and the tracking
// decision, sets up the one mediation and exposes one wrapper per ad kind. The wrappers exist from the
// first set-up on and live as long as the module; callers test them for absence.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"
#include "Tarrow/Modules/Advertisement/Config/AdsConfig.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/AdsPermissions.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/IAdsMediation.h"
#include "engine/Routine.h"

namespace Tarrow {
class AppDeclinationManager;
class TarrowConfig;
}
namespace Tarrow::CustomEvents {
class ICustomEventLib;
}
namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}
namespace Tarrow::Modules::VipStatus {
class IVipStatus;
}
namespace Tarrow::Modules::Inventory {
class IInventory;
}
namespace Tarrow::Modules::Att {
class AttManager;
}
namespace Tarrow::Modules::Advertisement::Revenue {
class PaidEventsSender;
}
namespace Tarrow::Modules::Advertisement::Common {
class StartupFooterLoadBanHandler;
}
namespace Tarrow::Modules::Advertisement::Ui {
class AdsUi;
}
namespace Tarrow::Modules::Advertisement::Wrappers {
class FooterAd;
class MrecAd;
class InterstitialAd;
class RewardedAd;
}

namespace Tarrow::Modules::Advertisement {

class AdsStats;

class Ads : public Module<Ads> {
    ENGINE_TYPE_NAME("Tarrow.Modules.Advertisement.Ads")
public:
    using AdsPermissions = Mediation::Api::AdsPermissions;
    using Action = std::function<void()>;
    using PermissionResolver = std::function<AdsPermissions()>;
    // Makes the mediation the set-up uses: config, revenue sender, full-screen-closed action, permissions.
    using MediationFactory = std::function<std::unique_ptr<Mediation::Api::IAdsMediation>(
        const AdsConfig&, std::shared_ptr<Revenue::PaidEventsSender>, Action, PermissionResolver)>;

    static constexpr const char* NoMediationName = "No Mediation";
    static constexpr const char* AggregatorObjectName = "PaidEventsAggregator";
    static constexpr const char* ReinitializedText = "Ads reinitialized";

    Ads();
    ~Ads() override;

    // The wrappers; none before the first set-up (or without a module).
    static Wrappers::FooterAd* Footer();
    static Wrappers::MrecAd* Mrec();
    static Wrappers::InterstitialAd* Interstitial();
    static Wrappers::RewardedAd* Rewarded();
    // Either service may be absent.
    static AdsPermissions GetAdsPermissions(const Inventory::IInventory* inventory,
                                            const VipStatus::IVipStatus* vip, const AdsConfig& adsConfig);
    static AdsConfig FillConfig(const AppDeclinationManager& appDeclination,
                                const RemoteConfigSystem::IRemoteConfigSystem& remoteConfigSystem);

    bool UseInternalStatus() const override { return true; }

    // Every input but the remote configuration, the tracking decision and the library configuration may
    // be absent.
    void Initialize(AppDeclinationManager* appDeclination, RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem,
                    VipStatus::IVipStatus* vipStatus, Inventory::IInventory* inventory,
                    CustomEvents::ICustomEventLib* customEvents, Att::AttManager* attManager,
                    const TarrowConfig* config);

    const AdsConfig& Config() const { return Config_; }
    AdsStats& Stats() { return *Stats_; }
    const AdsStats& Stats() const { return *Stats_; }
    AdsPermissions CurrentAdsPermissions() const;

    bool IsFooterVisible() const;
    bool IsMrecVisible() const;
    // The first positive footer height seen, in pixels; 0 until then.
    float FooterHeightInPixels();
    std::string MediationName() const;
    std::optional<std::string> AdmobSDKVersion() const;

    // Raised after each completed reinitialisation with the permissions the units were made for.
    Event<AdsPermissions> OnAdsReinitialized;

    void AddVisibilityBanOnAds(const Common::AdVisibilityBan& ban);
    void RemoveVisibilityBanOnAds(const Common::AdVisibilityBan& ban);
    void AddSettingsBanOnAds();
    void RemoveSettingsBanOnAds();
    void ChangeOrientation();
    // Run after every full-screen ad closed.
    void ResetAudioSettings();

    // For the debug pages and tools; none before the set-up made them.
    Mediation::Api::IAdsMediation* Mediation() const { return _mediation.get(); }
    Revenue::PaidEventsSender* PaidEventsSender() const { return _paidEventsSender.get(); }
    Ui::AdsUi* AdsUi() const { return _adsUi.get(); }
    Wrappers::FooterAd* FooterWrapper() const { return _footerAd.get(); }
    Wrappers::MrecAd* MrecWrapper() const { return _mrecAd.get(); }
    Wrappers::InterstitialAd* InterstitialWrapper() const { return _interstitialAd.get(); }
    Wrappers::RewardedAd* RewardedWrapper() const { return _rewardedAd.get(); }

    // Where the set-up's mediation comes from; by default the platform SDK's one.
    void SetMediationFactory(MediationFactory factory) { _mediationFactory = std::move(factory); }

    // A reinitialisation is running or waiting for the set-up; for the debug pages and tests.
    bool IsReinitializing() const { return _reinitializing || _reinitializePending; }

protected:
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

private:
    void ApplyConfig();
    void SubscribeToVip();
    void SubscribeToInventory();
    void OnModuleReady();
    void OnAttStatusChangedHandler();
    void OnVipGranted();
    void ReinitializeAdsIfAdsItemsStatusChanged(const std::string& itemId);
    // Starts a reinitialisation, or notes one for when the running one (or the set-up) has ended.
    void ReinitializeAdsAsync();
    std::unique_ptr<Mediation::Api::IAdsMediation> MakeMediation();
    Engine::Routine SetupMediationAsync();
    Engine::Routine SetupMediationSteps();
    Engine::Routine ReinitializeLoop();
    Engine::Routine ReinitializeOnce();
    void SetupAds();
    void MakeAdsUi(bool hasFast);
    void SetDefaultAdBans();
    void FinalizeModule();
    // Logs `failure` and reports it to the crash reporter as handled.
    void Report(const std::exception_ptr& failure, const std::string& what);
    Engine::Routine RemoveLostFocusBanAtEndOfFrame();

    AppDeclinationManager* _appDeclination = nullptr;
    RemoteConfigSystem::IRemoteConfigSystem* _remoteConfigSystem = nullptr;
    CustomEvents::ICustomEventLib* _customEvents = nullptr;
    Att::AttManager* _attManager = nullptr;
    const TarrowConfig* _config = nullptr;
    bool _showFooterOnInitialize = false;
    bool _configApplied = false;
    bool _settingUp = false;
    bool _reinitializing = false;
    bool _reinitializePending = false;
    bool _defaultBansWired = false;
    std::unique_ptr<Common::StartupFooterLoadBanHandler> _footerLoadBanHandler;
    AdsConfig Config_;
    std::unique_ptr<AdsStats> Stats_;
    std::unique_ptr<Mediation::Api::IAdsMediation> _mediation;
    std::shared_ptr<Revenue::PaidEventsSender> _paidEventsSender;
    std::unique_ptr<Ui::AdsUi> _adsUi;
    std::unique_ptr<Wrappers::FooterAd> _footerAd;
    std::unique_ptr<Wrappers::MrecAd> _mrecAd;
    std::unique_ptr<Wrappers::InterstitialAd> _interstitialAd;
    std::unique_ptr<Wrappers::RewardedAd> _rewardedAd;
    MediationFactory _mediationFactory;
    VipStatus::IVipStatus* _vipStatus = nullptr;
    Inventory::IInventory* _inventory = nullptr;
    std::optional<float> _footerHeight;
};

}  // namespace Tarrow::Modules::Advertisement
