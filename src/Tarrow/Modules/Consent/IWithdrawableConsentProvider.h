#pragma once
// A consent the user can take back.

#include "Tarrow/Modules/Consent/IConsentProvider.h"

namespace Tarrow::Modules::Consent {

class IWithdrawableConsentProvider : public virtual IConsentProvider {
public:
    virtual Event<>& OnConsentWithdrawn() = 0;
    virtual void WithdrawConsent() = 0;
};

}  // namespace Tarrow::Modules::Consent
