#pragma once
// Every other country, and a device without a country code: as the United States.

#include "Tarrow/Modules/Consent/OptOutConsentProvider.h"

namespace Tarrow::Modules::Consent {

class DefaultConsentProvider : public OptOutConsentProvider {
public:
    bool IsActive() const override { return true; }
    std::string TypeName() const override { return "DefaultConsentProvider"; }
};

}  // namespace Tarrow::Modules::Consent
