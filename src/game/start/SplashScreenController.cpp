/*
 * Enables each listed animator at Awake, skipping handles without a live object.
 */
#include "game/start/SplashScreenController.h"

namespace Hearts {

void SplashScreenController::Awake() {
    for (const auto& animator : animators)
        if (Engine::Animator* live = animator.Get()) live->SetEnabled(true);
}

}  // namespace Hearts
