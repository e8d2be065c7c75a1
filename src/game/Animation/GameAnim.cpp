/*
 * Runs the start sequence shared by the table animations and ties their delayed calls to the run
 * that made them.
 */
#include "game/Animation/GameAnim.h"

#include "engine/Handle.h"
#include "engine/World.h"
#include "game/Animation/TableTweens.h"
#include "ui_toolkit/Audio/AudioManager.h"

namespace Hearts {

void GameAnim::StartTask() {
    done = false;
    // Raised before OnStartAnimation, so calls made there carry the new number: one left over from
    // run 3 does nothing once run 4 has begun.
    ++run;
    OnScaleTime();
    OnStartAnimation();
}

void GameAnim::FinishAnimationIn(float seconds) {
    After(seconds, [this] { FinishAnimation(); });
}

void GameAnim::After(float seconds, std::function<void()> call) {
    const int thisRun = run;
    auto guarded = [this, thisRun, call = std::move(call)] {
        if (run == thisRun) call();
    };
    // A delay of zero or less still waits for the next tween step, never fires inside this call.
    if (Engine::Tweener* tweens = TableTweens::Get())
        tweens->DelayedCall(this, seconds, std::move(guarded));
    else
        GetWorld().InvokeAfter(seconds > 0 ? seconds : 0, [self = Engine::Handle<Engine::Component>(this),
                                                           guarded = std::move(guarded)] {
            if (self.Get()) guarded();
        });
}

void GameAnim::PlaySound(UiToolkit::AudioTag tag) {
    if (auto* audio = UiToolkit::AudioManager::Instance()) audio->Play(tag);
}

}  // namespace Hearts
