#pragma once
// The utility screens; the game events that report them carry the type, so it lives beside them.

#include <cstdint>

namespace Hearts {

enum class UiUtilityPanelType : int32_t {
    Settings = 0,
    PlayerNames = 1,
    Policy = 2,
    ZipCode = 3,
    SellDataConsent = 4,
    Rules = 5,
    Statistics = 6,
    Themes = 7,
    Store = 8,
    VipStatus = 9,
    WeeklyThemes = 10
};

}  // namespace Hearts
