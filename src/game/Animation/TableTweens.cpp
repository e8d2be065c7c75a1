/*
 * Owns the scene's tweener from awake to destruction; Get gives null when there is no instance or
 * no tweener.
 */
#include "game/Animation/TableTweens.h"

namespace Hearts {

Engine::Tweener* TableTweens::Get() {
    TableTweens* instance = Instance();
    return instance && instance->tweener ? instance->tweener.get() : nullptr;
}

void TableTweens::OnAwake() {
    tweener = std::make_unique<Engine::Tweener>(GetWorld());
}

void TableTweens::OnDestruction() {
    tweener.reset();
}

}  // namespace Hearts
