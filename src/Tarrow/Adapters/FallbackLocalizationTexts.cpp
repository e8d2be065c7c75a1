/*
 * Chooses between the installed localization and a built-in fallback, and supplies the fallback's
 * formatting and language. The slot is read on each call to Current, so texts installed later take
 * over from the next call.
 */
#include "Tarrow/Adapters/FallbackLocalizationTexts.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow {

const ILocalizationTexts& FallbackLocalizationTexts::Current() {
    static const FallbackLocalizationTexts fallback;
    const auto& installed = ServiceLocator<ILocalizationTexts>::Instance();
    if (installed) return *installed;
    return fallback;
}

std::optional<std::string> FallbackLocalizationTexts::Get(std::string_view,
                                                          const std::optional<std::string>& fallbackValue,
                                                          const std::vector<std::string>& parameters) const {
    // The key is ignored, so without a fallback text there is nothing to show.
    if (!fallbackValue) return std::nullopt;
    std::vector<FormatArgument> arguments(parameters.begin(), parameters.end());
    try {
        return TextFormat::Format(*fallbackValue, arguments);
    } catch (const FormatException&) {
        // A text whose placeholders cannot be filled is returned unformatted instead of letting
        // the exception reach the caller.
        return fallbackValue;
    }
}

Platform::DeviceLanguage FallbackLocalizationTexts::CurrentLanguage() const {
    return Native::Device().Language;
}

}  // namespace Tarrow
