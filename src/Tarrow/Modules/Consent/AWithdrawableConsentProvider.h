/*
 * Adds the way back to a stored consent: the flag and its saving stay in the base class, while
 * withdrawal has its own event.
 */
#pragma once

#include "Tarrow/Modules/Consent/AConsentProvider.h"
#include "Tarrow/Modules/Consent/IWithdrawableConsentProvider.h"

namespace Tarrow::Modules::Consent {

class AWithdrawableConsentProvider : public AConsentProvider, public IWithdrawableConsentProvider {
public:
    Event<>& OnConsentWithdrawn() override { return onConsentWithdrawn_; }
    void WithdrawConsent() override;

private:
    Event<> onConsentWithdrawn_;
};

}  // namespace Tarrow::Modules::Consent
