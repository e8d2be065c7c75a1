#pragma once
// The United States: given on the first launch, withdrawable in the settings.

#include "Tarrow/Modules/Consent/OptInConsentProvider.h"

namespace Tarrow::Modules::Consent {

class OptOutConsentProvider : public OptInConsentProvider {
public:
    bool IsActive() const override;
    std::string TypeName() const override { return "OptOutConsentProvider"; }

protected:
    void OnAfterInitialization(bool isFirstLaunch) override {
        if (isFirstLaunch) GiveConsent();
    }
};

}  // namespace Tarrow::Modules::Consent
