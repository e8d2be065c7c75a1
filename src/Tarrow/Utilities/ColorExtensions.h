#pragma once

#include <cstdint>

#include "Tarrow/Utilities/Color.h"

namespace Tarrow {

class ColorExtensions {
public:
    // Alpha in the top byte, then red, green and blue; each channel's byte as ColorHelper makes it.
    static std::uint32_t ToUint(const Color& color);
};

}  // namespace Tarrow
