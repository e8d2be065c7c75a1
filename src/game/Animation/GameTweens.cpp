#include "game/Animation/GameTweens.h"

namespace Hearts {

void GameTweens::OnAwake() {
    tweener = std::make_unique<Engine::Tweener>(GetWorld());
}

// Before the world goes: the tweener gives back the world's tween step.
void GameTweens::OnDestruction() {
    tweener.reset();
}

}  // namespace Hearts
