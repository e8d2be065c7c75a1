#pragma once
// Colours to and from packed RRGGBBAA values and hex text. Channel bytes are channel x 255 rounded half
// to even.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarrow/Utilities/Color.h"

namespace Tarrow {

class ColorHelper {
public:
    static std::uint32_t ColorToInt(const Color& c);
    static std::string Encode(const Color& c);
    static std::string EncodeColor24(const Color& c) { return Encode(c); }
    static std::string Encode32(const Color& c);
    static std::string EncodeColor32(const Color& c) { return Encode32(c); }
    static std::string EncodeAlpha(float a);

    static constexpr Color IntToColor(std::uint32_t val) {
        return Color{static_cast<float>((val >> 24) & 0xFF) / 255.0f,
                     static_cast<float>((val >> 16) & 0xFF) / 255.0f,
                     static_cast<float>((val >> 8) & 0xFF) / 255.0f, static_cast<float>(val & 0xFF) / 255.0f};
    }
    static constexpr Color HexToColor(std::uint32_t val) { return IntToColor(val); }

    // Hex digits read at the offset; a text too short raises std::out_of_range.
    static Color ParseColor(std::string_view text, size_t offset);
    static Color ParseColor24(std::string_view text, size_t offset) { return ParseColor(text, offset); }
    static Color ParseColor32(std::string_view text, size_t offset);
    static float ParseAlpha(std::string_view text, size_t index);

    static Color SetAlpha(Color color, float a);

    // One channel as its byte: clamped to 0..1 first, so an out-of-range channel cannot wrap.
    static std::uint32_t ChannelByte(float channel);
};

}  // namespace Tarrow
