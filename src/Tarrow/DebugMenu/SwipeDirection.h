/*
 * Names the four swipe directions and fixes their numeric values.
 */
#pragma once

namespace Tarrow::DebugMenu {

enum class SwipeDirection { Up = 0, Down = 1, Right = 2, Left = 3 };

}  // namespace Tarrow::DebugMenu
