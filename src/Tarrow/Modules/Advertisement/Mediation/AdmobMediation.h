#pragma once
// The one ad mediation: starts the ad SDK (Amazon header bidding first, then the consent, then the SDK),
// makes one unit per ad kind through AdsFactory, remakes units when the permissions change, forwards
// every later targeted-ads consent change to the SDK, keeps the test-device switch in the keyed store and
// opens the SDK's ad inspector.
//
// The module's wrappers point at the units this mediation hands out. A unit that is replaced stays
// alive (already destroyed when its kind was taken away) until the mediation goes, so a wrapper still
// pointing at it between a replacement and the module's re-pointing never reaches freed memory.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/Advertisement/Config/AdsConfig.h"
#include "Tarrow/Modules/Advertisement/Mediation/Api/IAdsMediation.h"

namespace Tarrow::Modules::Consent {
class IWithdrawableConsentProvider;
}

namespace Tarrow::Modules::Advertisement::Revenue {
class PaidEventsSender;
}

namespace Tarrow::Modules::Advertisement::Mediation {

class AdmobMediation final : public Api::IAdsMediation {
public:
    using Action = std::function<void()>;
    using PermissionResolver = std::function<Api::AdsPermissions()>;

    static constexpr const char* TestModePrefsKey = "AdsTestMode";
    // Used in place of the configured Amazon id while the configuration's Amazon test mode is on.
    static constexpr const char* AmazonTestAppId = "7f3c2a9e5b1d4c8f9a6e0b2d4f1c3e5a";

    // The units the module's wrappers hold now; a test-device update reloads these, not this
    // mediation's own, as the wrappers are what shows.
    struct WrapperUnits {
        Api::AdUnits::IBannerUnit* Footer = nullptr;
        Api::AdUnits::IMrecUnit* Mrec = nullptr;
        Api::AdUnits::IInterstitialUnit* Interstitial = nullptr;
        Api::AdUnits::IRewardedUnit* Rewarded = nullptr;
    };
    using WrapperUnitsSource = std::function<WrapperUnits()>;

    // Subscribes the consent forwarding; nothing else happens until InitializeAsync.
    AdmobMediation(AdsConfig config, std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender,
                   Action onFullscreenAdsClosed, PermissionResolver permissionResolver);
    ~AdmobMediation() override;
    AdmobMediation(const AdmobMediation&) = delete;
    AdmobMediation& operator=(const AdmobMediation&) = delete;

    Api::AdUnits::IBannerUnit* FooterBanner() const override { return _footerBanner.get(); }
    Api::AdUnits::IMrecUnit* MediumRect() const override { return _mediumRect.get(); }
    Api::AdUnits::IInterstitialUnit* Interstitial() const override { return _interstitial.get(); }
    Api::AdUnits::IRewardedUnit* RewardedVideo() const override { return _rewardedVideo.get(); }
    bool IsInitialized() const override { return _isInitialized->load(std::memory_order_acquire); }
    std::string MediationName() const override;
    std::string AdmobSDKVersion() const override;
    bool IsTestModeEnabled() const override;
    void SetIsTestModeEnabled(bool enabled) override;
    void UpdateTestDeviceStatus() override;
    // Completes at the first check after the SDK reported its start, at once when it did so during the
    // call; never without that report.
    Engine::Task<> InitializeAsync() override;
    // One kind a frame: footer, medium rectangle, interstitial, rewarded.
    Engine::Task<> CreateAdUnitsAsync(Api::AdsPermissions permissions) override;
    Engine::Task<Api::AdsPermissions> RecreateAdUnitsAsync() override;
    void Cleanup() override;
    void OpenAdInspector() override;

    // Where the test-device update finds the wrappers' units; without one it reloads none.
    void SetWrapperUnitsSource(WrapperUnitsSource source) { _wrapperUnits = std::move(source); }

private:
    // The targeted-ads consent as it stands, to the SDK.
    static void ForwardConsent();
    void InitializeAmazon() const;
    void Subscribe();
    void Unsubscribe();
    template <class Unit>
    void Replace(std::unique_ptr<Unit>& current, std::unique_ptr<Unit> made);

    std::unique_ptr<Api::AdUnits::IBannerUnit> _footerBanner;
    std::unique_ptr<Api::AdUnits::IMrecUnit> _mediumRect;
    std::unique_ptr<Api::AdUnits::IInterstitialUnit> _interstitial;
    std::unique_ptr<Api::AdUnits::IRewardedUnit> _rewardedVideo;
    std::vector<std::unique_ptr<Api::AdUnits::IAdMediationUnit>> _replacedUnits;
    // Shared with the SDK's callback, which may outlive the mediation.
    std::shared_ptr<std::atomic<bool>> _isInitialized = std::make_shared<std::atomic<bool>>(false);
    AdsConfig _config;
    std::shared_ptr<Revenue::PaidEventsSender> _paidEventsSender;
    Action _onFullscreenAdsClosed;
    PermissionResolver _permissionResolver;
    WrapperUnitsSource _wrapperUnits;
    // The consent subscribed to, so that the same one is left again.
    std::shared_ptr<Consent::IWithdrawableConsentProvider> _consent;
    Event<>::Listener _consentForwarding;
    // Gone with the mediation: a routine resumed after that stops.
    std::shared_ptr<int> _lifetime = std::make_shared<int>(0);
};

}  // namespace Tarrow::Modules::Advertisement::Mediation
