/*
 * Advances the clip's clock by the frame's delta before calling it.
 */
#include "engine/Animator.h"

#include "engine/World.h"

namespace Engine {

void Animator::Update() {
    seconds_ += GetWorld().GetTime().DeltaTime();
    if (Clip) Clip(Owner(), seconds_);
}

}  // namespace Engine
