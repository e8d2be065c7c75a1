#pragma once
// Where a card view rests: world position, turn in the table's plane, size factor, side shown and draw
// order.
#include "engine/Math/Vector3.h"

namespace Hearts {

struct CardPose {
    Engine::Vector3 Position;
    float Angle = 0;  // degrees about the view axis
    float Scale = 1;
    bool Hidden = true;
    int Order = 0;
    bool Grayed = false;
    bool Selectable = false;  // taken at the start of a motion, not at its end
};

}  // namespace Hearts
