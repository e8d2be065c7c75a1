/*
 * Fills the view's two texts on Start: the prompt with the product name, the disclaimer with the
 * two legal links.
 */
#include "Tarrow/Modules/Consent/OptOutCountryView.h"

#include "Tarrow/Native/AndroidDeclination.h"
#include "localization/LocalizationController.h"

namespace Tarrow::Modules::Consent {

void OptOutCountryView::Start() {
    using Quorvin::Localization::Core::LocalizationController;
    Required(_promptText, "_promptText")
        .SetLocalizationKey(std::string(PromptKey), std::string(PromptFallback),
                            {LocalizationController::ProductName()});
    const auto& configuration = AndroidDeclination::Current();
    // The numbering starts afresh for each text: {0} is the product name in the prompt but the
    // user agreement link here.
    Required(_disclaimerText, "_disclaimerText")
        .SetLocalizationKey(std::string(DisclaimerKey), std::string(DisclaimerFallback),
                            {configuration.UserAgreementLink, configuration.PrivacyAndPolicyLink});
}

}  // namespace Tarrow::Modules::Consent
