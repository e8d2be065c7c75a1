/*
 * Answers the country questions by looking the device's code up in fixed lists or comparing it
 * with "US".
 */
#include "Tarrow/Modules/Consent/ConsentUtilities.h"

#include <algorithm>

#include "Tarrow/Native/Native.h"

namespace Tarrow::Modules::Consent {

namespace {
template <size_t N>
bool Contains(const std::array<std::string_view, N>& codes, const std::string& code) {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}
}  // namespace

bool ConsentUtilities::IsEuropeanUser() {
    return Contains(EuropeanEconomicAreaCountries, Native::CountryCode());
}

bool ConsentUtilities::IsOptInUser() {
    // Read once, so both lists judge the same code: "GB" fails the first and passes the second.
    const std::string code = Native::CountryCode();
    return Contains(EuropeanEconomicAreaCountries, code) || Contains(ExtraOptInCountries, code);
}

bool ConsentUtilities::IsAmericanUser() {
    return Native::CountryCode() == UsaCountryCode;
}

}  // namespace Tarrow::Modules::Consent
