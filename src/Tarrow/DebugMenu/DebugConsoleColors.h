#pragma once
// The standalone debug console's warning and error colours, here so the menu's pages share them.

#include "Tarrow/Utilities/Color.h"

namespace Tarrow::DebugMenu {

struct DebugConsoleColors {
    static constexpr Color WarningColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr Color ErrorColor{1, 0, 0, 1};
};

}  // namespace Tarrow::DebugMenu
