#pragma once
// Ease curves over a normalized time. The curves are tweeny's; the ends are pinned to exactly 0 and 1
// (its exponential curves stop about 0.001 short), so a tween always lands on its end value.

#include "engine/Tween/Ease.h"

namespace Engine {

class Easing {
public:
    // t is clamped to 0..1; back and elastic curves overshoot between the ends.
    static float Evaluate(Ease ease, float t);
};

}  // namespace Engine
