/*
 * Makes this provider eligible for the United States alone; DefaultConsentProvider overrides the
 * rule.
 */
#include "Tarrow/Modules/Consent/OptOutConsentProvider.h"

#include "Tarrow/Modules/Consent/ConsentUtilities.h"

namespace Tarrow::Modules::Consent {

bool OptOutConsentProvider::IsActive() const {
    return ConsentUtilities::IsAmericanUser();
}

}  // namespace Tarrow::Modules::Consent
