/*
 * Drives the ad SDK through the QVAdmobMediation singleton and holds one unit slot for each of the
 * four ad kinds. InitializeAsync starts the SDK and waits frame by frame for its answer.
 * CreateAdUnitsAsync fills the slots from the configured ids and the permissions, and
 * RecreateAdUnitsAsync takes the same path after destroying what is no longer allowed. These
 * routines can be resumed after the mediation is gone, so what they check on resuming is held by
 * shared or weak pointers in their own frames. Consent is read anew each time it is forwarded, not
 * stored.
 */
#include "Tarrow/Modules/Advertisement/Mediation/AdmobMediation.h"

#include <exception>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMediation.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AAdmobBanner.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobInterstitial.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdmobRewarded.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/AdsFactory.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Modules/Consent/ConsentUtilities.h"
#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/Async.h"

namespace Tarrow::Modules::Advertisement::Mediation {

namespace {

using Implementation::Clients::QVAdmobMediation;
using Implementation::Units::AdsFactory;

// No consent provider counts as no consent, so the SDK is told false.
bool IsTargetedAdsConsentGiven() {
    const auto& consent = Consent::ConsentManager::TargetedAds();
    return consent && consent->IsConsentGiven();
}

// Stops a routine whose mediation went while it waited for a frame.
void ThrowIfGone(const std::weak_ptr<int>& lifetime) {
    // The weak pointer lives in the routine's own frame, so this check touches no member, and the
    // throw unwinds the routine before it can read a freed one.
    if (lifetime.expired()) throw Engine::TaskCanceledError();
}

}  // namespace

AdmobMediation::AdmobMediation(AdsConfig config, std::shared_ptr<Revenue::PaidEventsSender> paidEventsSender,
                               Action onFullscreenAdsClosed, PermissionResolver permissionResolver)
    : _config(std::move(config)),
      _paidEventsSender(std::move(paidEventsSender)),
      _onFullscreenAdsClosed(std::move(onFullscreenAdsClosed)),
      _permissionResolver(std::move(permissionResolver)),
      _consentForwarding(this, "ForwardConsent", [] { ForwardConsent(); }) {
    Subscribe();
}

AdmobMediation::~AdmobMediation() {
    Unsubscribe();
}

void AdmobMediation::Subscribe() {
    _consent = Consent::ConsentManager::TargetedAds();
    // With no provider at construction nothing is subscribed, and the null pointer makes
    // Unsubscribe do nothing.
    if (!_consent) return;
    // Giving and withdrawing share one listener, because ForwardConsent reads the current state
    // itself and need not know which event fired.
    _consent->OnConsentWithdrawn().Subscribe(_consentForwarding);
    _consent->OnConsentGiven().Subscribe(_consentForwarding);
}

void AdmobMediation::Unsubscribe() {
    if (!_consent) return;
    _consent->OnConsentWithdrawn().Unsubscribe(_consentForwarding);
    _consent->OnConsentGiven().Unsubscribe(_consentForwarding);
    // Makes a second call do nothing: after Cleanup has unsubscribed, the destructor comes here
    // again.
    _consent.reset();
}

void AdmobMediation::ForwardConsent() {
    QVAdmobMediation::Instance().UpdateConsentStatus(Consent::ConsentUtilities::IsOptInUser(),
                                                     IsTargetedAdsConsentGiven());
}

std::string AdmobMediation::MediationName() const {
    return "ImplementationVersion " + QVAdmobMediation::Instance().ImplementationVersion();
}

std::string AdmobMediation::AdmobSDKVersion() const {
    return "SDKVersion " + QVAdmobMediation::Instance().AdmobSDKVersion();
}

bool AdmobMediation::IsTestModeEnabled() const {
    // The switch is the presence of the key; the stored value is not looked at, which is why the
    // setter saves the key's own name.
    return DataCache::HasData(TestModePrefsKey);
}

void AdmobMediation::SetIsTestModeEnabled(bool enabled) {
    if (enabled)
        DataCache::SaveString(TestModePrefsKey, TestModePrefsKey);
    else
        DataCache::RemoveData(TestModePrefsKey);
}

void AdmobMediation::UpdateTestDeviceStatus() {
    const bool enabled = IsTestModeEnabled();
    Debug::Log(TextFormat::Format("Update test mode status: {0}", enabled));
    // The SDK gets the mode before the units reload, so the new requests are made after the
    // switch.
    QVAdmobMediation::Instance().EnableTestMode(enabled);
    if (!_wrapperUnits) return;
    const WrapperUnits units = _wrapperUnits();
    // Empty units have nothing to load.
    using namespace Implementation::Units;
    // A null pointer or a unit of another type casts to null and is skipped.
    if (auto* footer = dynamic_cast<AAdmobBanner*>(units.Footer)) footer->LoadAd();
    if (auto* mrec = dynamic_cast<AAdmobBanner*>(units.Mrec)) mrec->LoadAd();
    if (auto* interstitial = dynamic_cast<AdmobInterstitial*>(units.Interstitial)) interstitial->Load();
    if (auto* rewarded = dynamic_cast<AdmobRewarded*>(units.Rewarded)) rewarded->Load();
}

void AdmobMediation::InitializeAmazon() const {
    // Both branches give a temporary copy, which the reference keeps alive until the function
    // ends.
    const std::string& appId = _config.IsAmazonTestModeEnabled ? std::string(AmazonTestAppId) : _config.AmazonId;
    if (appId.empty()) {
        Debug::Log("[AMAZON]: Not initializing amazon because no ID was passed to the declination");
        return;
    }
    // Only the app id is swapped for the test one; the footer and interstitial ids go in as
    // configured in both modes.
    QVAdmobMediation::Instance().InitializeAmazonAPS(appId, _config.AmazonFooterId, _config.AmazonInterstitialId,
                                                     Native::IsPhone(), _config.AmazonContentUrl,
                                                     _config.IsAmazonTestModeEnabled);
}

Engine::Task<> AdmobMediation::InitializeAsync() {
    InitializeAmazon();
    ForwardConsent();
    // Only the flag is touched after this point: the mediation may be gone when the SDK answers.
    const std::shared_ptr<std::atomic<bool>> initialized = _isInitialized;
    // The release store pairs with the acquire load in the loop, so the callback may run on
    // another thread. The flag is not set back, so a repeated call starts the SDK again but does
    // not wait.
    QVAdmobMediation::Instance().Initialize(Consent::ConsentUtilities::IsOptInUser(), IsTargetedAdsConsentGiven(),
                                            [initialized] { initialized->store(true, std::memory_order_release); });
    while (!initialized->load(std::memory_order_acquire)) co_await Engine::Yield();
}

template <class Unit>
void AdmobMediation::Replace(std::unique_ptr<Unit>& current, std::unique_ptr<Unit> made) {
    // The old unit is moved out first, since assigning over the pointer would delete it.
    if (current) _replacedUnits.push_back(std::move(current));
    current = std::move(made);
}

Engine::Task<> AdmobMediation::CreateAdUnitsAsync(Api::AdsPermissions permissions) {
    // Taken before the first suspension, while the members can still be read.
    const std::weak_ptr<int> lifetime = _lifetime;

    std::unique_ptr<Api::AdUnits::IBannerUnit> footer;
    // The factory compares what the slot holds now with the permission and the id. On true the new
    // unit is in the last argument; on false the slot keeps its unit.
    if (AdsFactory::ShouldCreateFooter(AdsFactory::TypeOf(_footerBanner.get()), permissions.IsFooterAllowed,
                                       _config.BannerUnitId, _paidEventsSender, footer))
        Replace(_footerBanner, std::move(footer));
    co_await Engine::Yield();
    // The check follows each yield directly, because the next step reads members again. Nothing
    // suspends after the rewarded step, so none is needed there.
    ThrowIfGone(lifetime);

    std::unique_ptr<Api::AdUnits::IMrecUnit> mrec;
    if (AdsFactory::ShouldCreateMrec(AdsFactory::TypeOf(_mediumRect.get()), permissions.IsMrecAllowed,
                                     _config.MrecUnitId, _paidEventsSender, mrec))
        Replace(_mediumRect, std::move(mrec));
    co_await Engine::Yield();
    ThrowIfGone(lifetime);

    std::unique_ptr<Api::AdUnits::IInterstitialUnit> interstitial;
    // The two full-screen kinds also take the closed callback, which the banner kinds are not
    // given.
    if (AdsFactory::ShouldCreateInterstitial(AdsFactory::TypeOf(_interstitial.get()),
                                             permissions.IsInterstitialAllowed, _config.InterstitialId,
                                             _paidEventsSender, _onFullscreenAdsClosed, interstitial))
        Replace(_interstitial, std::move(interstitial));
    co_await Engine::Yield();
    ThrowIfGone(lifetime);

    std::unique_ptr<Api::AdUnits::IRewardedUnit> rewarded;
    // One rewarded unit serves both the regular and the fast id.
    if (AdsFactory::ShouldCreateRewarded(AdsFactory::TypeOf(_rewardedVideo.get()), permissions.IsRewardedAllowed,
                                         _config.RewardedId, _config.FastRewardedId, _paidEventsSender,
                                         _onFullscreenAdsClosed, rewarded))
        Replace(_rewardedVideo, std::move(rewarded));
}

Engine::Task<Api::AdsPermissions> AdmobMediation::RecreateAdUnitsAsync() {
    // Without a resolver all four flags are false, so every existing unit is destroyed below.
    const Api::AdsPermissions permissions = _permissionResolver ? _permissionResolver() : Api::AdsPermissions();
    // Destroying comes before the remake, so a forbidden kind stops at once. Left to the creation
    // step, the rewarded unit would go on for three more frames, as its turn comes after three
    // yields.
    if (!permissions.IsFooterAllowed && _footerBanner) _footerBanner->DestroyAdUnit();
    if (!permissions.IsMrecAllowed && _mediumRect) _mediumRect->DestroyAdUnit();
    if (!permissions.IsInterstitialAllowed && _interstitial) _interstitial->DestroyAdUnit();
    if (!permissions.IsRewardedAllowed && _rewardedVideo) _rewardedVideo->DestroyAdUnit();
    co_await CreateAdUnitsAsync(permissions);
    co_return permissions;
}

// Destroys the ads but leaves the unit objects in their slots, so pointers handed out earlier stay
// valid until the mediation goes.
void AdmobMediation::Cleanup() {
    if (_footerBanner) _footerBanner->DestroyAdUnit();
    if (_mediumRect) _mediumRect->DestroyAdUnit();
    if (_interstitial) _interstitial->DestroyAdUnit();
    if (_rewardedVideo) _rewardedVideo->DestroyAdUnit();
    Unsubscribe();
}

void AdmobMediation::OpenAdInspector() {
    // Captures nothing of the mediation, so the answer may arrive after it is gone.
    QVAdmobMediation::Instance().OpenAdInspector([](const std::string& error) {
        try {
            NativePopups::NativePopups::Notify("Ad Inspector failed to show.\n\n" + error);
        } catch (const std::exception& exception) {
            // No dialogs yet: the failure is still in the log.
            Debug::LogError("Ad Inspector failed to show: " + error);
            Debug::LogException(exception);
        }
    });
}

}  // namespace Tarrow::Modules::Advertisement::Mediation
