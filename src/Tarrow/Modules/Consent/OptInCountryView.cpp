/*
 * Connects the refusing button and fills in the disclaimer; a click on that button records the
 * terms and then lets loading continue.
 */
#include "Tarrow/Modules/Consent/OptInCountryView.h"

#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "Tarrow/Native/AndroidDeclination.h"

namespace Tarrow::Modules::Consent {

void OptInCountryView::Awake() {
    // This override replaces the base method, so without the call the base's own set-up would not
    // run.
    ASingleButtonCountryView::Awake();
    OnClick(Required(_nonRelevantAdsButton, "_nonRelevantAdsButton"),
            &OptInCountryView::NonRelevantAdsClicked);
}

void OptInCountryView::Start() {
    const auto& configuration = AndroidDeclination::Current();
    Required(_disclaimerText, "_disclaimerText")
        .SetLocalizationKey(std::string(DisclaimerKey), std::string(DisclaimerFallback),
                            {configuration.UserAgreementLink, configuration.PrivacyAndPolicyLink});
}

void OptInCountryView::NonRelevantAdsClicked() {
    // Recorded before the event, so its listeners find the terms answered.
    ConsentManager::AcceptTermsOnly();
    OnContinueLoading().Raise();
}

}  // namespace Tarrow::Modules::Consent
