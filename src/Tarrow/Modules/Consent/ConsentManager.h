#pragma once
// The user's two consents: the terms of use, without which the game does not load, and targeted ads,
// whose rule depends on the country. Started by a start-up hook before the first scene, so both are
// known before any scene component asks.

#include <memory>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/Consent/IWithdrawableConsentProvider.h"
#include "Tarrow/Modules/Consent/TermsConsentProvider.h"

namespace Tarrow::Modules::Consent {

class ConsentManager {
public:
    static void Initialize();

    static TermsConsentProvider& Terms();
    // None until Initialize has run.
    static const std::shared_ptr<IWithdrawableConsentProvider>& TargetedAds() { return targetedAds_; }
    static void SetTargetedAds(std::shared_ptr<IWithdrawableConsentProvider> provider) {
        targetedAds_ = std::move(provider);
    }
    static Event<>& OnTermsAccepted();

    static bool AreTermsAccepted() { return Terms().IsConsentGiven(); }
    static bool IsOptInUser();
    static bool IsAmericanUser();

    // The consent screen's answers.
    static void AcceptTermsAndTargetedAds();
    static void AcceptTermsOnly();

    // A fresh process state: terms not loaded, no targeted-ads provider, no subscribers.
    static void ResetForTests();

private:
    static void SubscribeSettingsAnalytics();
    static void SendConsentAnalytic(bool consent);

    static inline std::unique_ptr<TermsConsentProvider> terms_;
    static inline std::shared_ptr<IWithdrawableConsentProvider> targetedAds_;
    static inline std::unique_ptr<Event<>> onTermsAccepted_;
};

}  // namespace Tarrow::Modules::Consent
