#include "Tarrow/Modules/Consent/OptInCountryView.h"

#include "Tarrow/Adapters/AndroidAppDeclination.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"

namespace Tarrow::Modules::Consent {

void OptInCountryView::Awake() {
    ASingleButtonCountryView::Awake();
    OnClick(Required(_nonRelevantAdsButton, "_nonRelevantAdsButton"),
            &OptInCountryView::NonRelevantAdsClicked);
}

void OptInCountryView::Start() {
    const auto& configuration = AndroidAppDeclination::Current();
    Required(_disclaimerText, "_disclaimerText")
        .SetLocalizationKey(
            std::string(DisclaimerKey), std::string(DisclaimerFallback),
            {configuration.UserAgreementLink.value_or(""), configuration.PrivacyAndPolicyLink.value_or("")});
}

void OptInCountryView::NonRelevantAdsClicked() {
    ConsentManager::AcceptTermsOnly();
    OnContinueLoading().Raise();
}

}  // namespace Tarrow::Modules::Consent
