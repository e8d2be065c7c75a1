/*
 * Converts colours both ways between float channels and hex text. Encoding rounds each channel to
 * a byte, packs the bytes with red on top and formats the number; parsing reads two digits per
 * channel and divides by 255.
 */
#include "ColorHelper.h"

#include <algorithm>
#include <cmath>

#include "Tarrow/Utilities/MathHelper.h"

namespace Tarrow {

namespace {

// Two digits make one channel: "80" is 8 * 16 + 0 = 128, and 128 / 255 is about 0.502. The checked
// at() is what raises the exception on a short text.
float ByteAt(std::string_view text, size_t offset) {
    int high = MathHelper::HexToDecimal(text.at(offset));
    int low = MathHelper::HexToDecimal(text.at(offset + 1));
    return static_cast<float>(high * 16 + low) / 255.0f;
}

}  // namespace

std::uint32_t ColorHelper::ChannelByte(float channel) {
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<std::uint32_t>(std::nearbyint(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

std::uint32_t ColorHelper::ColorToInt(const Color& c) {
    return ChannelByte(c.R) << 24 | ChannelByte(c.G) << 16 | ChannelByte(c.B) << 8 | ChannelByte(c.A);
}

std::string ColorHelper::Encode(const Color& c) {
    // The shift drops the alpha byte, leaving RRGGBB.
    return MathHelper::DecimalToHex24(ColorToInt(c) >> 8);
}

std::string ColorHelper::Encode32(const Color& c) {
    return MathHelper::DecimalToHex32(ColorToInt(c));
}

std::string ColorHelper::EncodeAlpha(float a) {
    return MathHelper::DecimalToHex8(ChannelByte(a));
}

Color ColorHelper::ParseColor(std::string_view text, size_t offset) {
    return Color{ByteAt(text, offset), ByteAt(text, offset + 2), ByteAt(text, offset + 4), 1.0f};
}

Color ColorHelper::ParseColor32(std::string_view text, size_t offset) {
    return Color{ByteAt(text, offset), ByteAt(text, offset + 2), ByteAt(text, offset + 4),
                 ByteAt(text, offset + 6)};
}

float ColorHelper::ParseAlpha(std::string_view text, size_t index) {
    // Reading starts one character after the index, so the digits are at index + 1 and index + 2.
    return std::clamp(ByteAt(text, index + 1), 0.0f, 1.0f);
}

Color ColorHelper::SetAlpha(Color color, float a) {
    // Changes the by-value copy; the caller's colour stays as it was.
    color.A = std::clamp(a, 0.0f, 1.0f);
    return color;
}

}  // namespace Tarrow
