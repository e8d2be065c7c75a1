#pragma once

namespace Tarrow {

// Four channels, each a fraction from 0 to 1.
struct Color {
    float R = 0;
    float G = 0;
    float B = 0;
    float A = 1;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace Tarrow
