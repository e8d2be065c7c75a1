/*
 * Applies a change of the targeted-ads switch to ConsentManager's provider, which must exist by
 * then; a withdrawal happens only in the handler of the popup's revoke button.
 */
#include "Tarrow/Modules/Consent/ConsentUiUtility.h"

#include "Tarrow/Modules/NativePopups/NativePopups.h"
#include "Tarrow/Modules/Consent/ConsentManager.h"
#include "localization/LocalizationController.h"

namespace Tarrow::Modules::Consent {

void ConsentUiUtility::PromptForConsentChange(bool newValue, std::function<void()> onConsentKept,
                                              std::function<void()> onConsentWithdrawn) {
    // Neither callback runs on this path, as there is no question to answer.
    if (newValue) {
        ConsentManager::TargetedAds()->GiveConsent();
        return;
    }
    using Quorvin::Localization::Core::LocalizationController;
    NativePopups::NativePopups::Question(LocalizationController::Get("qv_gdpr_consent_settings_popup_title"),
                     LocalizationController::Get("qv_gdpr_consent_settings_popup_message"),
                     LocalizationController::Get("qv_gdpr_consent_settings_popup_keep"),
                     std::move(onConsentKept),
                     LocalizationController::Get("qv_gdpr_consent_settings_popup_revoke"),
                     [withdrawn = std::move(onConsentWithdrawn)] {
                         // The provider is looked up when the button is pressed, and the consent
                         // is withdrawn before the callback, so the callback reads the new state.
                         ConsentManager::TargetedAds()->WithdrawConsent();
                         if (withdrawn) withdrawn();
                     });
}

}  // namespace Tarrow::Modules::Consent
