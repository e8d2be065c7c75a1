/*
 * Start builds the page from text rows, which take functions that ask ConsentManager or Native
 * when called, and buttons bound to consent actions. A row therefore does not hold on to the value
 * from the time the page was built. The targeted-ads provider may be absent, so each use of it
 * checks for null.
 */
#include "Tarrow/Modules/Consent/ConsentDebugMenu.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::Consent {

namespace {
const DebugMenu::DebugPageRegistrar<ConsentDebugMenu> registrar;

std::string TrueFalse(bool value) {
    return value ? "True" : "False";
}

// Changes targeted ads alone, unlike the combined accept button; without a provider the click does
// nothing.
void GiveConsent() {
    if (const auto& provider = ConsentManager::TargetedAds()) provider->GiveConsent();
}

void WithdrawConsent() {
    if (const auto& provider = ConsentManager::TargetedAds()) provider->WithdrawConsent();
}
}  // namespace

void ConsentDebugMenu::Start() {
    AddText("Terms Accepted", [] { return TrueFalse(ConsentManager::AreTermsAccepted()); });
    AddButton("Accept Terms And Targeted Ads",
              Bind("AcceptTermsAndTargetedAds", &ConsentManager::AcceptTermsAndTargetedAds));
    AddButton("Accept Terms", Bind("AcceptTermsOnly", &ConsentManager::AcceptTermsOnly));
    AddText("Targeted Ads Enabled", [] {
        const auto& provider = ConsentManager::TargetedAds();
        // No provider reads as "False", the same as a consent not given; the "Current provider"
        // row tells the two apart, being empty in the first case.
        return TrueFalse(provider && provider->IsConsentGiven());
    });
    AddButton("Enable Targeted Ads", Bind("GiveConsent", &GiveConsent));
    AddButton("Disable Targeted Ads",
              Bind("WithdrawConsent", &WithdrawConsent));
    AddText("Country Code", [] { return Native::CountryCode(); });
    AddText("Is in OptIn country", [] { return TrueFalse(ConsentManager::IsOptInUser()); });
    AddText("Current provider", [] {
        const auto& provider = ConsentManager::TargetedAds();
        return provider ? provider->TypeName() : std::string();
    });
}

}  // namespace Tarrow::Modules::Consent
