/*
 * Makes this provider eligible when the country code is on either opt-in list.
 */
#include "Tarrow/Modules/Consent/OptInConsentProvider.h"

#include "Tarrow/Modules/Consent/ConsentUtilities.h"

namespace Tarrow::Modules::Consent {

bool OptInConsentProvider::IsActive() const {
    return ConsentUtilities::IsOptInUser();
}

}  // namespace Tarrow::Modules::Consent
