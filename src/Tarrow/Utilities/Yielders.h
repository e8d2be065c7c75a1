#pragma once
// Shared wait objects: one per number of seconds, made on first request and kept, and one end-of-frame
// wait. The engine has no fixed time step, so there is no fixed-step wait.

#include <unordered_map>

#include "engine/Wait.h"

namespace Tarrow {

class Yielders {
public:
    // The wait for exactly that many (scaled) seconds.
    static const Engine::Wait& Get(float seconds);
    static const Engine::Wait& EndOfFrame();

private:
    static std::unordered_map<float, Engine::Wait>& TimeIntervalMap();
};

}  // namespace Tarrow
