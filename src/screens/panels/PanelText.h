#pragma once
// The panels' localized formats: the key's text in the current language with its parameters filled in,
// or the bare text when the translation's format is broken.
#include <string>
#include <vector>

#include "Tarrow/Configuration/LocalizationString.h"

namespace Hearts {

class PanelText {
public:
    static std::string Format(const Tarrow::LocalizationString& format, const std::vector<std::string>& parameters);
};

}  // namespace Hearts
