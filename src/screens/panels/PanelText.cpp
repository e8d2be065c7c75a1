/*
 * Resolves the localized text once, then uses that string both as the format to fill and as the
 * fallback.
 */
#include "screens/panels/PanelText.h"

#include "localization/LocalizationFormat.h"

namespace Hearts {

std::string PanelText::Format(const Tarrow::LocalizationString& format,
                              const std::vector<std::string>& parameters) {
    const std::string text = format.ToString();
    return Quorvin::Localization::Core::LocalizationFormat::Format(text, parameters).value_or(text);
}

}  // namespace Hearts
