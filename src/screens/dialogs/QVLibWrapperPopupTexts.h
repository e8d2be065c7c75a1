#pragma once
// What the two native-dialog wrappers read alike: a title key may be left empty (no title), and the
// editor has no native dialogs.
#include <string>

#include "Tarrow/Configuration/LocalizationString.h"
#include "Tarrow/Native/Native.h"

namespace Hearts {

class QVLibWrapperPopupTexts {
public:
    static std::string Read(const Tarrow::LocalizationString& text) {
        return text.LocalizationId.empty() ? std::string() : text.ToString();
    }
    static bool InEditor() { return Tarrow::Native::RunningPlatform() == Tarrow::RuntimePlatform::LinuxEditor; }
};

}  // namespace Hearts
