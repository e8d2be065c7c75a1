/*
 * Holds compile-time colour constants, nearly all written as packed RRGGBBAA hex and unpacked into
 * channel fractions by ColorHelper.
 */
#pragma once
// The named colours of debug texts.

#include "Tarrow/Utilities/ColorHelper.h"

namespace Tarrow {

class DebugColor {
public:
    static constexpr Color White = ColorHelper::HexToColor(0xFFFFFFFF);
    // The lowest byte is alpha, here FF for opaque; the blue byte 0x62 becomes 98 / 255, about
    // 0.384.
    static constexpr Color Yellow = ColorHelper::HexToColor(0xFFFF62FF);
    static constexpr Color Green = ColorHelper::HexToColor(0x61FF72FF);
    static constexpr Color Red = ColorHelper::HexToColor(0xFF7862FF);
    static constexpr Color Cyan = ColorHelper::HexToColor(0x6CFFFDFF);
    static constexpr Color Gray = ColorHelper::HexToColor(0xC3C3C3FF);
    static constexpr Color Blue = ColorHelper::HexToColor(0x5698FFFF);
    static constexpr Color YellowDark = ColorHelper::HexToColor(0x7B7200FF);
    static constexpr Color GreenDark = ColorHelper::HexToColor(0x00961AFF);
    static constexpr Color RedDark = ColorHelper::HexToColor(0xBA0801FF);
    static constexpr Color CyanDark = ColorHelper::HexToColor(0x008B91FF);
    // Given directly as channels; the packed form would be 0xFF00FFFF.
    static constexpr Color Magenta{1, 0, 1, 1};
};

}  // namespace Tarrow
