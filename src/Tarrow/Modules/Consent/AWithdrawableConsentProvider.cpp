/*
 * Clears a given consent and saves it before raising the event; when none is given, nothing is
 * written or raised.
 */
#include "Tarrow/Modules/Consent/AWithdrawableConsentProvider.h"

#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Consent {

void AWithdrawableConsentProvider::WithdrawConsent() {
    if (!IsConsentGiven()) return;
    SetConsentGiven(false);
    Debug::Log(TypeName() + ": Consent Withdrawn");
    Save();
    onConsentWithdrawn_.Raise();
}

}  // namespace Tarrow::Modules::Consent
