#pragma once
// What the sheet's header shows beside the title while a screen is on top.
#include <cstdint>

namespace Hearts {

enum class UtilsHeaderControlType : int32_t {
    Button = 0,  // a text button with the screen's control text; nothing when that text is empty
    Items = 1,   // the live undo-item counter
};

}  // namespace Hearts
