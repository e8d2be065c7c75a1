/*
 * Converts seconds to the nearest whole nanosecond, so 0.1 adds exactly 100000000.
 */
#include "engine/ManualClock.h"

#include <cmath>

namespace Engine {

void ManualClock::AdvanceSeconds(double seconds) {
    Advance(std::chrono::nanoseconds(std::llround(seconds * 1e9)));
}

}  // namespace Engine
