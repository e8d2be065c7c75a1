/*
 * Holds the user's two consents and turns the consent screen's answers into stored state,
 * analytics and the terms-accepted event. A start-up hook runs Initialize, which loads the terms,
 * has the factory pick the targeted-ads provider and links the terms provider's event to
 * OnTermsAccepted. The two Accept methods record an answer later and need the targetedAds_ that
 * Initialize creates. Changes made in the settings are reported only once
 * SubscribeSettingsAnalytics has run.
 */
#include "Tarrow/Modules/Consent/ConsentManager.h"

#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Consent/AConsentProvider.h"
#include "Tarrow/Modules/Consent/ConsentProviderFactory.h"
#include "Tarrow/Modules/Consent/ConsentUtilities.h"
#include "engine/StartupHookRegistrar.h"

namespace Tarrow::Modules::Consent {

namespace {

Engine::StartupHookRegistrar consentHook(Engine::StartupPhase::BeforeFirstScene, "ConsentManager::Initialize",
                                         &ConsentManager::Initialize);

// Named so that subscribing again replaces the earlier handler: a run reports each change once, also
// when start-up and an acceptance both subscribe.
const char kSettingsTarget = 0;

void SendSettings(bool consent) {
    Analytics::SendConsentSettingsAnalytic(consent);
}

Delegate<void()> SettingsGiven() {
    return Delegate<void()>(&kSettingsTarget, "SendConsentSettingsAnalytic(true)",
                            [] { SendSettings(true); });
}

Delegate<void()> SettingsWithdrawn() {
    return Delegate<void()>(&kSettingsTarget, "SendConsentSettingsAnalytic(false)",
                            [] { SendSettings(false); });
}

Delegate<void()> RaiseTermsAccepted() {
    return Delegate<void()>(&kSettingsTarget, "OnTermsAccepted", [] {
        if (ConsentManager::OnTermsAccepted().HasListeners()) ConsentManager::OnTermsAccepted().Raise();
    });
}

}  // namespace

Event<>& ConsentManager::OnTermsAccepted() {
    if (!onTermsAccepted_) onTermsAccepted_ = std::make_unique<Event<>>();
    return *onTermsAccepted_;
}

TermsConsentProvider& ConsentManager::Terms() {
    if (!terms_) terms_ = std::make_unique<TermsConsentProvider>();
    return *terms_;
}

void ConsentManager::Initialize() {
    bool unused = false;
    Terms().Initialize(unused);
    // RaiseTermsAccepted builds a new delegate on each call, so removal goes by its target and
    // name; a second Initialize leaves one handler, not two.
    Terms().OnConsentGiven().Unsubscribe(RaiseTermsAccepted());
    Terms().OnConsentGiven().Subscribe(RaiseTermsAccepted());
    targetedAds_ = ConsentProviderFactory::CreateConsentProvider();
    bool isFirstLaunch = false;
    targetedAds_->Initialize(isFirstLaunch);
    // On a first launch OptOutConsentProvider gives the consent by itself inside Initialize. The
    // subscription waits for the user's answer, so that step is not reported as a settings change.
    if (!isFirstLaunch) SubscribeSettingsAnalytics();
}

bool ConsentManager::IsOptInUser() {
    return ConsentUtilities::IsOptInUser();
}
bool ConsentManager::IsAmericanUser() {
    return ConsentUtilities::IsAmericanUser();
}

void ConsentManager::AcceptTermsAndTargetedAds() {
    // Asked before anything is given, since the answer is sent only while the terms have no stored
    // entry.
    if (!Terms().IsDataInitialized()) SendConsentAnalytic(true);
    targetedAds_->GiveConsent();
    // The terms come after targeted ads, because giving them can raise OnTermsAccepted, whose
    // listeners then find both answers in place.
    Terms().GiveConsent();
    SubscribeSettingsAnalytics();
}

void ConsentManager::AcceptTermsOnly() {
    if (!Terms().IsDataInitialized()) SendConsentAnalytic(false);
    // The refusal is stored: with no entry a later start counts as a first launch, and one in a country
    // outside the opt-in lists would then give the consent automatically.
    if (!targetedAds_->IsDataInitialized() && !targetedAds_->IsConsentGiven()) {
        // Save is not part of the interface, hence the cast; a provider not built on
        // AConsentProvider is left as it is.
        if (auto* stored = dynamic_cast<AConsentProvider*>(targetedAds_.get())) stored->Save();
    }
    Terms().GiveConsent();
    SubscribeSettingsAnalytics();
}

void ConsentManager::SubscribeSettingsAnalytics() {
    targetedAds_->OnConsentGiven().Unsubscribe(SettingsGiven());
    targetedAds_->OnConsentGiven().Subscribe(SettingsGiven());
    targetedAds_->OnConsentWithdrawn().Unsubscribe(SettingsWithdrawn());
    targetedAds_->OnConsentWithdrawn().Subscribe(SettingsWithdrawn());
}

void ConsentManager::SendConsentAnalytic(bool consent) {
    Analytics::SendConsentAnalytic(consent);
}

void ConsentManager::ResetForTests() {
    // References handed out earlier by Terms and OnTermsAccepted end here.
    terms_.reset();
    targetedAds_.reset();
    onTermsAccepted_.reset();
}

}  // namespace Tarrow::Modules::Consent
