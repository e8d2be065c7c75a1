#pragma once
// ADAPTER: what the library shows while no localization package is installed: no translations, every
// lookup answers its formatted fallback text, the language is the device's.

#include <memory>

#include "Tarrow/Adapters/ILocalizationTexts.h"

namespace Tarrow {

class FallbackLocalizationTexts : public ILocalizationTexts {
public:
    static constexpr const char* kProductName = "Hearts";

    // The installed texts, or this fallback.
    static const ILocalizationTexts& Current();

    std::string ProductName() const override { return kProductName; }
    std::optional<std::string> Get(std::string_view key, const std::optional<std::string>& fallbackValue,
                                   const std::vector<std::string>& parameters) const override;
    Platform::DeviceLanguage CurrentLanguage() const override;
    std::optional<std::string> GetISOCountryCodeFromLanguage(Platform::DeviceLanguage) const override {
        return std::nullopt;
    }
};

}  // namespace Tarrow
