/*
 * Derives the root canvas scale from the screen size and the reference resolution.
 */
#include "engine/Ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

void CanvasScaler::SetMatchWidthOrHeight(float match) {
    Assign(match_, std::clamp(match, 0.0f, 1.0f));
}

float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    if (!(reference_.x > 0 && reference_.y > 0 && screen.x > 0 && screen.y > 0)) return 1;
    const float byWidth = std::log2(screen.x / reference_.x);
    const float byHeight = std::log2(screen.y / reference_.y);
    // For 1600 x 600 against 800 x 600, the logs are 1 and 0; match 0.5 gives about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * match_);
}

}  // namespace Engine::Ui
