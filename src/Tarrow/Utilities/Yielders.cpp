/*
 * Hands out references to wait objects held in function-local statics, built on first use.
 * Rehashing an unordered_map does not move its elements, so a reference from Get stays valid while
 * later intervals are added.
 */
#include "Tarrow/Utilities/Yielders.h"

namespace Tarrow {

std::unordered_map<float, Engine::Wait>& Yielders::TimeIntervalMap() {
    static std::unordered_map<float, Engine::Wait> map = [] {
        std::unordered_map<float, Engine::Wait> made;
        made.reserve(100);
        return made;
    }();
    return map;
}

const Engine::Wait& Yielders::Get(float seconds) {
    auto& map = TimeIntervalMap();
    auto found = map.find(seconds);
    if (found == map.end()) found = map.emplace(seconds, Engine::Wait::Seconds(seconds)).first;
    return found->second;
}

const Engine::Wait& Yielders::EndOfFrame() {
    static const Engine::Wait wait = Engine::Wait::EndOfFrame();
    return wait;
}

}  // namespace Tarrow
