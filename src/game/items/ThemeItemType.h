/*
 * Tells apart the three kinds of theme item.
 */
#pragma once

#include <cstdint>

namespace Hearts {

enum class ThemeItemType : int32_t { Backgrounds = 0, CardFaces = 1, CardBacks = 2 };

}  // namespace Hearts
