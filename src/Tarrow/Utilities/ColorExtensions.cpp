/*
 * Packs a colour as AARRGGBB: opaque red, with channels (1, 0, 0, 1), gives 0xFFFF0000.
 */
#include "Tarrow/Utilities/ColorExtensions.h"

#include "Tarrow/Utilities/ColorHelper.h"

namespace Tarrow {

std::uint32_t ColorExtensions::ToUint(const Color& color) {
    return ColorHelper::ChannelByte(color.A) << 24 | ColorHelper::ChannelByte(color.R) << 16 |
           ColorHelper::ChannelByte(color.G) << 8 | ColorHelper::ChannelByte(color.B);
}

}  // namespace Tarrow
