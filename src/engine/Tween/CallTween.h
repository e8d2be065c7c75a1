#pragma once
// A delayed call: a tween of no length whose completion is the call.

#include "engine/Tween/Tween.h"

namespace Engine {

class CallTween final : public Tween {
public:
    explicit CallTween(uint64_t id) : Tween(id, 0) {}

protected:
    void Apply(float /*eased*/, double /*loopTime*/) override {}
};

}  // namespace Engine
