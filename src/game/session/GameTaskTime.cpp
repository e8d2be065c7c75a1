#include "game/session/GameTaskTime.h"

#include <stdexcept>

#include "engine/World.h"

namespace Hearts {

void GameTaskTime::StartTask() {
    Engine::World* world = Engine::World::Current();
    if (!world) throw std::logic_error("GameTaskTime: no running world");
    // Weak: a queue cleared with the scene must not be kept alive by a pending call.
    std::weak_ptr<GameTaskTime> self = weak_from_this();
    world->InvokeAfter(time, [self] {
        if (auto task = self.lock()) task->done = true;
    });
}

}  // namespace Hearts
