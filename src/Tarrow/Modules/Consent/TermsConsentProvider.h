#pragma once
// The terms of use under "consent3_terms"; once accepted never taken back.

#include "Tarrow/Modules/Consent/AConsentProvider.h"

namespace Tarrow::Modules::Consent {

class TermsConsentProvider : public AConsentProvider {
public:
    static constexpr std::string_view DataKey = "consent3_terms";

    bool IsActive() const override { return true; }
    std::string_view DataPrefsKey() const override { return DataKey; }
    std::string TypeName() const override { return "TermsConsentProvider"; }
    void Initialize(bool& isFirstLaunch) override;
};

}  // namespace Tarrow::Modules::Consent
