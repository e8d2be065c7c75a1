#pragma once
// A colour with alpha, each channel 0..1 (tints multiply the texture's colour).

#include <algorithm>
#include <cstdint>

namespace Engine {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    static uint8_t ToByte(float channel) {
        return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
    }
    friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace Engine
