#pragma once
// ADAPTER, until the localization package lands: the few LocalizationController queries that the
// platform facade and the consent screens make. Put the real controller behind this slot (or replace
// the callers' use of it) once it exists; with the slot empty, FallbackLocalizationTexts answers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/DeviceLanguage.h"

namespace Tarrow {

class ILocalizationTexts {
public:
    virtual ~ILocalizationTexts() = default;
    // The text of "app_name", else the application's product name.
    virtual std::string ProductName() const = 0;
    // The current language's text for key (else fallbackValue) formatted with parameters; the
    // unformatted text when formatting fails; none when neither exists.
    virtual std::optional<std::string> Get(std::string_view key,
                                           const std::optional<std::string>& fallbackValue,
                                           const std::vector<std::string>& parameters) const = 0;
    virtual Platform::DeviceLanguage CurrentLanguage() const = 0;
    virtual std::optional<std::string> GetISOCountryCodeFromLanguage(
        Platform::DeviceLanguage language) const = 0;
};

}  // namespace Tarrow
