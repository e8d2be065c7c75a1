#pragma once
// Starts the splash's motions when the splash is created.
#include <vector>

#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Handle.h"

namespace Hearts {

class SplashScreenController : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.SplashScreenController")
public:
    std::vector<Engine::Handle<Engine::Animator>> animators;

protected:
    void Awake() override;
};

}  // namespace Hearts
