#pragma once
// The country rules of consent. Each question reads the country code anew; codes compare exactly.

#include <array>
#include <string_view>

namespace Tarrow::Modules::Consent {

class ConsentUtilities {
public:
    static constexpr std::string_view UsaCountryCode = "US";
    // The 27 member states of the European Union, then Iceland, Liechtenstein and Norway.
    static constexpr std::array<std::string_view, 30> EuropeanEconomicAreaCountries = {
        "AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE", "IT",
        "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "IS", "LI", "NO"};
    static constexpr std::array<std::string_view, 4> ExtraOptInCountries = {"GB", "BR", "CA", "CH"};

    static bool IsEuropeanUser();
    static bool IsOptInUser();
    static bool IsAmericanUser();
};

}  // namespace Tarrow::Modules::Consent
