#pragma once
// Opt-in countries: nothing is given before the user decides.

#include "Tarrow/Modules/Consent/ATargetedAdsConsentProvider.h"

namespace Tarrow::Modules::Consent {

class OptInConsentProvider : public ATargetedAdsConsentProvider {
public:
    bool IsActive() const override;
    std::string TypeName() const override { return "OptInConsentProvider"; }

protected:
    void OnAfterInitialization(bool) override {}
};

}  // namespace Tarrow::Modules::Consent
