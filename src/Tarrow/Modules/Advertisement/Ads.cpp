/*
 * Brings up the ads module and keeps its wrappers on the current ad units. Initialize stores the
 * services and then follows a chain: VIP status ready, tracking prompt answered, mediation made,
 * units created, wrappers set up, status Ready. Later changes to configuration, VIP, ad items or
 * orientation lead to ReinitializeAdsAsync, which has the units recreated. The flags _settingUp,
 * _reinitializing and _reinitializePending are shared by both paths and keep them from running at
 * the same time. Visibility bans and the audio reset after full-screen ads work beside this path.
 */
#include "Tarrow/Modules/Advertisement/Ads.h"

#include <stdexcept>

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/HandledException.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Bans/StartupFooterLoadBanHandler.h"
#include "Tarrow/Modules/Advertisement/Config/AdsConfigBuilder.h"
#include "Tarrow/Modules/Advertisement/Mediation/AdmobMediation.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "Tarrow/Modules/Advertisement/Stats/AdsStats.h"
#include "Tarrow/Modules/Advertisement/Ui/AdsUi.h"
#include "Tarrow/Modules/Advertisement/Wrappers/FooterAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/InterstitialAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/MrecAd.h"
#include "Tarrow/Modules/Advertisement/Wrappers/RewardedAd.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Modules/Inventory/InventoryAdsExtension.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Modules/VipStatus/IVipStatus.h"
#include "Tarrow/Utilities/TaskExtensions.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace Tarrow::Modules::Advertisement {

namespace {

// Unsubscribe is given the owner, one of these names and an empty callback, so the name has to be
// the same text that was used to subscribe.
constexpr const char* kTermsAccepted = "Ads.OnTermsAccepted";
constexpr const char* kVipReady = "Ads.OnModuleReady";
constexpr const char* kAttChanged = "Ads.OnAttStatusChangedHandler";

void RemoveTermsBan() {
    Common::AdVisibilityBanManager::RemoveBan(QVAdType::Banner,
                                              Common::AdVisibilityBanManager::TermsAdVisibilityBan());
}

}  // namespace

Ads::Ads() : Stats_(std::make_unique<AdsStats>(true)) {}

// Defined here, where the classes held by the unique_ptr members are complete, as deleting them
// requires.
Ads::~Ads() = default;

// Null without a module and until the first SetupAds has made the wrapper; the same holds for the
// three accessors below. Callers have to check the result.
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

// Covers banner and medium rectangle together. Lift it through RemoveVisibilityBanOnAds with the
// same ban, or one of the two stays banned.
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
    // A mediation without a name is reported like a missing one.
    return name.empty() ? NoMediationName : name;
}

std::optional<std::string> Ads::AdmobSDKVersion() const {
    if (!_mediation) return std::nullopt;
    return _mediation->AdmobSDKVersion();
}

// Asks the mediation's unit, not the wrapper, so it answers false while there is no mediation or
// no footer unit.
bool Ads::IsFooterVisible() const {
    if (!_mediation || !_mediation->FooterBanner()) return false;
    return _mediation->FooterBanner()->CurrentlyVisible();
}

bool Ads::IsMrecVisible() const {
    if (!_mediation || !_mediation->MediumRect()) return false;
    return _mediation->MediumRect()->CurrentlyVisible();
}

float Ads::FooterHeightInPixels() {
    // The first positive height is kept and answered from then on. A height of 0 is not kept: a
    // call before the banner has its size returns 0, and a later one that finds 150 returns and
    // keeps 150.
    if (_footerHeight) return *_footerHeight;
    if (_mediation && _mediation->FooterBanner()) {
        const float height = _mediation->FooterBanner()->AdSizeInPixels().Height;
        if (height > 0) _footerHeight = height;
    }
    return _footerHeight.value_or(0.0f);
}

// --- start

void Ads::Initialize(AppDeclinationManager* appDeclination, RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem,
                     VipStatus::IVipStatus* vipStatus, Inventory::IInventory* inventory,
                     CustomEvents::ICustomEventLib* customEvents, Att::AttManager* attManager,
                     const TarrowConfig* config) {
    if (!CanStartInitializeProcess()) {
        Debug::LogWarning("[Ads] initialised already");
        return;
    }
    // The services are stored before any step below, because those steps read the members and not
    // the parameters. Null is accepted and handled where each is used.
    _appDeclination = appDeclination;
    _remoteConfigSystem = remoteConfigSystem;
    _vipStatus = vipStatus;
    _inventory = inventory;
    _customEvents = customEvents;
    _attManager = attManager;
    _config = config;
    SetStatus(ModuleStatus::Initializing);

    // The services may outlive the module: what they call back does nothing once it is gone.
    const Engine::Handle<Ads> self(this);
    if (!_remoteConfigSystem) {
        Debug::LogError("[Ads] no remote configuration; the default ad configuration stays");
    } else if (_remoteConfigSystem->InitialFetchDone()) {
        // There is no mediation yet at this point, so this fills Config_ and the reinitialisation
        // it asks for returns at once.
        ApplyConfig();
    } else {
        // Kept: every later ready event applies the configuration again.
        _remoteConfigSystem->OnConfigReady().Subscribe({this, "Ads.ApplyConfig", [self] {
                                                            if (Ads* ads = self.Get()) ads->ApplyConfig();
                                                        }});
    }

    // Made as a child of the module's own scene object.
    auto& aggregatorObject = GetWorld().CreateObject(AggregatorObjectName, &Owner());
    auto& aggregator = aggregatorObject.AddComponent<Revenue::PaidEventsAggregator>();
    aggregator.Initialize(_remoteConfigSystem);
    // The sender looks the aggregator up through a handle at each use, so it does not keep a
    // pointer to a component that may be destroyed. It is shared because every mediation made
    // later receives the same one.
    _paidEventsSender = std::make_shared<Revenue::PaidEventsSender>(
        [handle = Engine::Handle<Revenue::PaidEventsAggregator>(&aggregator)]() -> Revenue::IPaidEventsAggregator* {
            return handle.Get();
        });

    // If the VIP and tracking services are ready already, this call starts the set-up routine. The
    // configuration step and the sender therefore come before it.
    SubscribeToVip();
    SubscribeToInventory();
    // The callback needs nothing from the module, so it captures no handle.
    Consent::ConsentManager::OnTermsAccepted().Subscribe({this, kTermsAccepted, [] { RemoveTermsBan(); }});
}

// Fills the configuration the first time even if the remote value is unreadable; after that, an
// unreadable value leaves the current one in place. In each case the footer switch is read again
// and a reinitialisation is requested.
void Ads::ApplyConfig() {
    if (!_appDeclination || !_remoteConfigSystem) {
        Debug::LogError("[Ads] no app declination; the default ad configuration stays");
    } else if (_configApplied && !AdsConfigBuilder::IsRemoteReadable(*_remoteConfigSystem)) {
        // A broken value later in the run must not replace a configuration that works.
        Debug::LogError(std::string("[Ads] Remote \"") + AdsConfigRemote::RemoteKey +
                        "\" could not be read; the configuration in use stays");
    } else {
        Config_ = FillConfig(*_appDeclination, *_remoteConfigSystem);
        _configApplied = true;
    }
    _showFooterOnInitialize = Config_.ShowFooterOnInitialize;
    // Before the mediation is initialised this does nothing; the first set-up hands Config_ to the
    // mediation itself.
    ReinitializeAdsAsync();
}

void Ads::SubscribeToVip() {
    if (_vipStatus) {
        const Engine::Handle<Ads> self(this);
        // Stays subscribed after set-up, since VIP may be granted at any time during the run.
        _vipStatus->OnVipGranted().Subscribe({this, "Ads.OnVipGranted", [self](const std::string&) {
                                                  if (Ads* ads = self.Get()) ads->OnVipGranted();
                                              }});
        if (_vipStatus->Status() != ModuleStatus::Ready) {
            _vipStatus->OnVipStatusReady().Subscribe({this, kVipReady, [self] {
                                                          if (Ads* ads = self.Get()) ads->OnModuleReady();
                                                      }});
            // The chain goes on from the ready event. Falling through would start the set-up
            // without the VIP answer that the permissions need.
            return;
        }
    }
    // Reached when VIP is ready or when there is no VIP service to wait for.
    OnModuleReady();
}

void Ads::SubscribeToInventory() {
    if (!_inventory) return;
    const Engine::Handle<Ads> self(this);
    auto forward = [self](const std::string& itemId) {
        if (Ads* ads = self.Get()) ads->ReinitializeAdsIfAdsItemsStatusChanged(itemId);
    };
    // Three of the events also pass a count, which has no bearing on permissions; this adapter
    // drops it so that all four share one handler.
    auto forwardCounted = [forward](const std::string& itemId, int) { forward(itemId); };
    _inventory->ItemAdded().Subscribe({this, "Ads.ItemAdded", forwardCounted});
    _inventory->ItemRemoved().Subscribe({this, "Ads.ItemRemoved", forwardCounted});
    _inventory->TempItemAdded().Subscribe({this, "Ads.TempItemAdded", forwardCounted});
    _inventory->TempItemRemoved().Subscribe({this, "Ads.TempItemRemoved", forward});
}

void Ads::OnModuleReady() {
    // Taken back first, so a repeated ready event cannot start a second set-up. It is also called
    // when nothing was subscribed, on the direct path from SubscribeToVip.
    if (_vipStatus) _vipStatus->OnVipStatusReady().Unsubscribe({this, kVipReady, [] {}});
    if (!_attManager) {
        Debug::LogError("[Ads] no tracking-prompt module; the set-up goes on without its decision");
        // A missing tracking module must not block ads for the whole run, so the chain goes on as
        // if the prompt had been answered.
        OnAttStatusChangedHandler();
    } else if (_attManager->Status() == ModuleStatus::Ready) {
        OnAttStatusChangedHandler();
    } else {
        const Engine::Handle<Ads> self(this);
        // The new status itself is not looked at: any change counts as the decision and moves the
        // chain on.
        _attManager->OnAttStatusChanged.Subscribe({this, kAttChanged, [self](Att::AttStatus) {
                                                       if (Ads* ads = self.Get()) ads->OnAttStatusChangedHandler();
                                                   }});
    }
}

void Ads::OnAttStatusChangedHandler() {
    // One change is enough; staying subscribed would run the whole set-up again at the next one.
    if (_attManager) _attManager->OnAttStatusChanged.Unsubscribe({this, kAttChanged, [](Att::AttStatus) {}});
    StartRoutine(SetupMediationAsync());
}

// --- set-up

std::unique_ptr<Mediation::Api::IAdsMediation> Ads::MakeMediation() {
    // The callbacks are stored in the mediation and may be called late, so they hold a handle and
    // not a bare pointer.
    const Engine::Handle<Ads> self(this);
    Action onClosed = [self] {
        if (Ads* ads = self.Get()) ads->ResetAudioSettings();
    };
    // Passed as a function so that each call works out the permissions from the inventory and VIP
    // state of that moment. With the module gone it returns default permissions.
    PermissionResolver permissions = [self] {
        const Ads* ads = self.Get();
        return ads ? ads->CurrentAdsPermissions() : AdsPermissions();
    };
    // A factory that has been set replaces the AdMob mediation entirely, and the wrapper source
    // below is then not installed.
    if (_mediationFactory)
        return _mediationFactory(Config_, _paidEventsSender, std::move(onClosed), std::move(permissions));

    auto mediation = std::make_unique<Mediation::AdmobMediation>(Config_, _paidEventsSender, std::move(onClosed),
                                                                 std::move(permissions));
    // Lets the mediation ask which units the wrappers hold at that moment. A wrapper that has not
    // been made leaves its field at the default.
    mediation->SetWrapperUnitsSource([self] {
        Mediation::AdmobMediation::WrapperUnits units;
        if (const Ads* ads = self.Get()) {
            if (ads->_footerAd) units.Footer = ads->_footerAd->BannerUnit();
            if (ads->_mrecAd) units.Mrec = ads->_mrecAd->MrecUnit();
            if (ads->_interstitialAd) units.Interstitial = ads->_interstitialAd->InterstitialAdUnit();
            if (ads->_rewardedAd) units.Rewarded = ads->_rewardedAd->RewardedUnit();
        }
        return units;
    });
    return mediation;
}

Engine::Routine Ads::SetupMediationAsync() {
    // While this is set, ReinitializeAdsAsync marks a request as pending and does not touch the
    // units being made.
    _settingUp = true;
    std::exception_ptr failure;
    try {
        co_await SetupMediationSteps();
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared on success and failure alike; left set, it would turn every later reinitialisation
    // into a pending mark that nobody serves.
    _settingUp = false;
    if (failure) {
        // A pending request is dropped, because the failed set-up has left no finished units to
        // recreate.
        _reinitializePending = false;
        Report(failure, "Ads set-up failed");
        SetStatus(ModuleStatus::Error);
        co_return;
    }
    // A trigger that came while the units were being made.
    if (_reinitializePending) {
        // Both flags are clear before the call. With _settingUp still set, the request would just
        // be marked pending again.
        _reinitializePending = false;
        ReinitializeAdsAsync();
    }
}

Engine::Routine Ads::SetupMediationSteps() {
    _footerLoadBanHandler = std::make_unique<Common::StartupFooterLoadBanHandler>();
    // On a repeated set-up the old mediation is cleaned up before the assignment below destroys
    // it.
    if (_mediation) _mediation->Cleanup();
    _mediation = MakeMediation();
    // Caught in SetupMediationAsync, which reports it and sets the status to Error.
    if (!_mediation) throw std::runtime_error("The mediation factory made no mediation");
    co_await _mediation->InitializeAsync();
    // Read after the wait for InitializeAsync, so an item bought or a VIP grant made during that
    // wait already counts.
    co_await _mediation->CreateAdUnitsAsync(CurrentAdsPermissions());
    SetupAds();
    const Engine::Handle<Ads> self(this);
    // Not awaited, so the module becomes Ready without waiting for the ban to end. The handler is
    // a member because its task can go on after this routine has finished.
    TaskExtensions::FireAndForget(_footerLoadBanHandler->HandleFooterBan([self] {
        const Ads* ads = self.Get();
        return ads && ads->_footerAd && ads->_footerAd->IsAvailable();
    }),
                                  [](std::exception_ptr error) { Debug::LogException(error); });
    FinalizeModule();
}

void Ads::FinalizeModule() {
    SetStatus(ModuleStatus::Ready);
    // Comes after SetupAds, which has given the wrapper its unit, and after the status change, so
    // the footer is shown by a module that is already Ready.
    if (_showFooterOnInitialize && _footerAd) _footerAd->Show();
}

// Runs at first set-up, after each recreation and after a failed one, so it has to be repeatable.
// Wrappers are made once and afterwards just given the new units, which keeps pointers from
// Footer() and the event subscriptions valid.
void Ads::SetupAds() {
    const bool hasFast = !Config_.FastRewardedId.empty();
    // Made before the full-screen wrappers are initialised, as they receive its pointer. Without
    // an asset store it stays null and the next SetupAds tries again.
    if (!_adsUi) MakeAdsUi(hasFast);
    auto& events = EventManager::Instance();
    if (!_footerAd) _footerAd = std::make_unique<Wrappers::FooterAd>();
    if (!_mrecAd) _mrecAd = std::make_unique<Wrappers::MrecAd>();
    if (!_interstitialAd) _interstitialAd = std::make_unique<Wrappers::InterstitialAd>(events);
    if (!_rewardedAd) _rewardedAd = std::make_unique<Wrappers::RewardedAd>(events);

    // Must be repeated after every recreation, since the mediation may then hold different unit
    // objects.
    _footerAd->Initialize(_mediation->FooterBanner());
    _interstitialAd->Initialize(_mediation->Interstitial(), _customEvents, Config_, _adsUi.get());
    _rewardedAd->Initialize(_mediation->RewardedVideo(), hasFast, _adsUi.get());
    _mrecAd->Initialize(_mediation->MediumRect());
    if (_mediation->IsTestModeEnabled()) _mediation->UpdateTestDeviceStatus();
    SetDefaultAdBans();
}

void Ads::MakeAdsUi(bool hasFast) {
    const auto& assets = ServiceLocator<Engine::AssetStore>::Instance();
    if (!assets) {
        Debug::LogError("[Ads] no asset store; full-screen ads run without their overlays");
        return;
    }
    TarrowConfig::TemplateConfig templates;
    if (_config)
        templates = _config->Templates;
    else
        Debug::LogError("[Ads] no library configuration; the overlay templates are unknown");
    // Stays empty without a fast rewarded unit, so the interaction blocker is then the one
    // template passed on.
    std::optional<std::string> loadingScreen;
    if (hasFast) loadingScreen = templates.FastRewardedLoadingScreen;
    _adsUi = std::make_unique<Ui::AdsUi>(GetWorld(), *assets, loadingScreen, templates.FullscreenAdInteractionBlocker);
}

// The wrappers live as long as the module, so the wiring of the first set-up serves every later one.
void Ads::SetDefaultAdBans() {
    // A repeated set-up after an error is not Ready but has its bans wired; the flag keeps the
    // handlers from being subscribed twice.
    if (Status() == ModuleStatus::Ready || _defaultBansWired) return;
    _defaultBansWired = true;
    using Common::AdVisibilityBanManager;
    // Bans the banner for as long as the medium rectangle is shown.
    _mrecAd->OnAdShown().Subscribe({this, "Ads.MrecShown", [] {
                                        AdVisibilityBanManager::AddBan(QVAdType::Banner,
                                                                       AdVisibilityBanManager::MRecAdVisibilityBan());
                                    }});
    _mrecAd->OnAdHidden().Subscribe({this, "Ads.MrecHidden", [] {
                                         AdVisibilityBanManager::RemoveBan(
                                             QVAdType::Banner, AdVisibilityBanManager::MRecAdVisibilityBan());
                                     }});
    // Interstitial and rewarded ads share these two delegates; while either is shown, both banner
    // and medium rectangle are banned.
    const Delegate<void()> fullscreenShown(this, "Ads.FullscreenShown", [this] {
        AddVisibilityBanOnAds(AdVisibilityBanManager::FullscreenAdVisibilityBan());
    });
    const Delegate<void()> fullscreenHidden(this, "Ads.FullscreenHidden", [this] {
        RemoveVisibilityBanOnAds(AdVisibilityBanManager::FullscreenAdVisibilityBan());
    });
    _interstitialAd->OnAdShown().Subscribe(fullscreenShown);
    _interstitialAd->OnAdHidden().Subscribe(fullscreenHidden);
    _rewardedAd->OnAdShown().Subscribe(fullscreenShown);
    _rewardedAd->OnAdHidden().Subscribe(fullscreenHidden);
}

// --- permissions

Ads::AdsPermissions Ads::CurrentAdsPermissions() const { return GetAdsPermissions(_inventory, _vipStatus, Config_); }

Ads::AdsPermissions Ads::GetAdsPermissions(const Inventory::IInventory* inventory, const VipStatus::IVipStatus* vip,
                                           const AdsConfig& adsConfig) {
    using Helpers::InventoryAdsExtension;
    AdsPermissions permissions;
    // Set before the first return, because rewarded ads depend on the configuration alone and stay
    // available to players who have no-ads.
    permissions.IsRewardedAllowed = adsConfig.IsRewardedVideoEnabled;
    // VIP counts once its status is Ready; until then the inventory decides.
    if (vip && vip->Status() == ModuleStatus::Ready && vip->IsNoAds()) return permissions;
    if (!inventory) {
        // With no inventory there are no items to forbid anything, so these three are allowed here
        // without reading the remote switches.
        permissions.IsFooterAllowed = permissions.IsMrecAllowed = permissions.IsInterstitialAllowed = true;
        return permissions;
    }
    if (InventoryAdsExtension::HasNoAdsItem(*inventory)) return permissions;
    // Footer and medium rectangle need both the absence of their item and the remote switch. With
    // just the no-mrecs item owned and both switches on, the result is mrec off, footer and
    // interstitial on.
    permissions.IsMrecAllowed = !InventoryAdsExtension::HasNoMrecsItem(*inventory) && adsConfig.Remote.ShowMrec;
    permissions.IsFooterAllowed =
        !InventoryAdsExtension::HasNoFootersItem(*inventory) && adsConfig.Remote.ShowBanners;
    permissions.IsInterstitialAllowed = !InventoryAdsExtension::HasNoInterstitialsItem(*inventory);
    return permissions;
}

// --- reinitialisation

void Ads::OnVipGranted() {
    // A grant without no-ads leaves the permissions as they were, so the units need not be made
    // again.
    if (_vipStatus && _vipStatus->IsNoAds()) ReinitializeAdsAsync();
}

void Ads::ReinitializeAdsIfAdsItemsStatusChanged(const std::string& itemId) {
    // Other items have no influence on ads, and recreating units for each of them would be wasted
    // work.
    if (Helpers::InventoryAdsExtension::IsAnyNoAdsItem(itemId)) ReinitializeAdsAsync();
}

void Ads::ChangeOrientation() { ReinitializeAdsAsync(); }

void Ads::ReinitializeAdsAsync() {
    // Requests this early can be ignored: the set-up reads configuration and permissions itself
    // once it gets that far.
    if (!_mediation || !_mediation->IsInitialized()) return;
    // One at a time: two runs against the same mediation would leave the wrappers on destroyed units.
    if (_settingUp || _reinitializing) {
        // A flag and not a counter, so several requests during one run lead to a single further
        // run.
        _reinitializePending = true;
        return;
    }
    StartRoutine(ReinitializeLoop());
}

Engine::Routine Ads::ReinitializeLoop() {
    _reinitializing = true;
    do {
        // Cleared before the run, not after it, so a request that arrives while the units are
        // being recreated is kept and causes another round.
        _reinitializePending = false;
        std::exception_ptr failure;
        try {
            co_await ReinitializeOnce();
        } catch (...) {
            failure = std::current_exception();
        }
        // In a do-while loop, continue jumps to the condition, so a pending request is still
        // served after a success.
        if (!failure) continue;
        Report(failure, "Ads reinitialization failed");
        // The wrappers follow the units and the bans again whatever step failed.
        try {
            // ReinitializeOnce may have stopped after cleaning up the footer and mrec wrappers. A
            // second failure here is reported too, so the loop still reaches its end and clears
            // _reinitializing.
            SetupAds();
        } catch (...) {
            Report(std::current_exception(), "Ads wrappers could not be pointed at the units");
        }
    } while (_reinitializePending);
    _reinitializing = false;
}

Engine::Routine Ads::ReinitializeOnce() {
    // These two let go before the mediation replaces the units they were given.
    if (_footerAd) _footerAd->Cleanup();
    if (_mrecAd) _mrecAd->Cleanup();
    const AdsPermissions permissions = co_await _mediation->RecreateAdUnitsAsync();
    SetupAds();
    // Raised after SetupAds, so listeners that go to the wrappers find them on the new units. The
    // permissions are those the mediation returned for this recreation.
    OnAdsReinitialized.Raise(permissions);
    Debug::Log(ReinitializedText);
}

void Ads::Report(const std::exception_ptr& failure, const std::string& what) {
    Debug::LogException(failure);
    // Building the HandledException logs its text as well, and this call then sends it to the
    // crash reporter.
    Debug::LogHandledException(HandledException(this, failure, what));
}

// --- audio, pause, end

void Ads::ResetAudioSettings() {
    if (!_appDeclination || !_appDeclination->Android.ResetAudioSettingsAfterFullScreenAds) return;
    if (const auto& audio = ServiceLocator<Engine::AudioSystem>::Instance()) {
        // Volume and pause state are read before the reset and put back after it, so the player's
        // settings do not change.
        const float volume = audio->Volume();
        const bool paused = audio->Paused();
        audio->Reset();
        audio->SetVolume(volume);
        audio->SetPaused(paused);
    } else {
        Debug::LogWarning("[Ads] no audio system to reset");
    }
    // Emitted even when there was no audio system, but not when the app's configuration has the
    // reset turned off.
    EventManager::Instance().EmitAudioSettingsReset();
}

void Ads::OnApplicationPause(bool paused) {
    if (paused) {
        // Keeps the banner banned while the app is in the background; the ban is lifted at the end
        // of a frame after the return.
        Common::AdVisibilityBanManager::AddBan(QVAdType::Banner, Common::AdVisibilityBanManager::AppLostFocusBan());
        return;
    }
    // Not lifted at once: the routine waits for the end of the frame, so the banner stays banned
    // while the rest of the resume frame runs.
    StartRoutine(RemoveLostFocusBanAtEndOfFrame());
}

Engine::Routine Ads::RemoveLostFocusBanAtEndOfFrame() {
    co_await Engine::Wait::EndOfFrame();
    Common::AdVisibilityBanManager::RemoveBan(QVAdType::Banner, Common::AdVisibilityBanManager::AppLostFocusBan());
}

void Ads::OnDestroy() {
    // This subscription holds no handle that could tell it the module is gone, so it is taken back
    // here explicitly.
    Consent::ConsentManager::OnTermsAccepted().Unsubscribe({this, kTermsAccepted, [] {}});
}

}  // namespace Tarrow::Modules::Advertisement
