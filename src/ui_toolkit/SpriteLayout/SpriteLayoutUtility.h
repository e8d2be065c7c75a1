#pragma once
// The slot algorithm of the sprite layouts: one slot per weight, spaced by weight × the element's size
// along the row, squeezed to the span when the row does not fit.

#include <vector>

#include "engine/Math/Vector2.h"
#include "ui_toolkit/SpriteLayout/SpriteWorldContainer.h"

namespace UiToolkit {

class SpriteLayoutUtility {
public:
    // The slots, in weight order. The result lives in one array shared by every layout and is overwritten
    // by the next call: use or copy it first. With UseMaximumFreeSpace the grown weights are written back.
    static std::vector<Engine::Vector2>& GetPositions(std::vector<float>& weights,
                                                      const SpriteWorldContainer& container);

    // |x − y| below a millionth of the larger magnitude (or a few float epsilons near zero).
    static bool Approximately(float x, float y);
};

}  // namespace UiToolkit
