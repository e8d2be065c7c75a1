#include "game/Animation/GameAnim.h"

#include <algorithm>

#include "engine/Handle.h"
#include "engine/World.h"

namespace Hearts {

void GameAnim::StartTask() {
    done = false;
    ++run;
    OnScaleTime();
    OnStartAnimation();
}

void GameAnim::FinishAnimationIn(float seconds) {
    Engine::Handle<Engine::Component> self(this);
    const int thisRun = run;
    GetWorld().InvokeAfter(std::max(0.0f, seconds), [self, this, thisRun] {
        if (self.Get() && run == thisRun) FinishAnimation();
    });
}

}  // namespace Hearts
