/*
 * Awake wires the button and throws if the scene left it unset; a click calls ConsentManager
 * before OnContinueLoading lets listeners proceed.
 */
#include "Tarrow/Modules/Consent/ASingleButtonCountryView.h"

#include "Tarrow/Modules/Consent/ConsentManager.h"

namespace Tarrow::Modules::Consent {

void ASingleButtonCountryView::Awake() {
    OnClick(Required(_acceptButton, "_acceptButton"), &ASingleButtonCountryView::AcceptButtonClicked);
}

void ASingleButtonCountryView::AcceptButtonClicked() {
    ConsentManager::AcceptTermsAndTargetedAds();
    OnContinueLoading().Raise();
}

}  // namespace Tarrow::Modules::Consent
