#pragma once

namespace UiToolkit {

// Where a span lies around its anchor, or a row inside its span.
enum class SpriteLayoutAlignment { Left = 0, Center = 1, Right = 2 };

}  // namespace UiToolkit
