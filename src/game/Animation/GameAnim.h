#pragma once
// A table animation as a step of the table queue: the queue starts it and waits until it reports done.
// Each animation is one long-lived object queued again whenever it is needed; its times are fixed when
// it starts, from the normal or slow set, scaled by the debug time scale.
#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "game/session/IGameTask.h"
#include "ui_toolkit/Audio/AudioTag.h"

namespace Hearts {

class GameAnim : public Engine::Component, public IGameTask {
public:
    // The debug tools' fast mode sets 0.2.
    static inline float TimeScale = 1;
    // The player's slow-animation option; the controller copies it when a game begins.
    static inline bool IsSlowMode = false;

    void StartTask() final;
    bool IsDone() final { return done; }
    static float Scale(float time) { return TimeScale * time; }
    // The normal or the slow value, scaled.
    static float Pick(float normal, float slow) { return Scale(IsSlowMode ? slow : normal); }
    std::string_view TaskTypeName() const override { return ShortTypeName(); }

protected:
    virtual void OnScaleTime() {}
    virtual void OnStartAnimation() = 0;
    // Ends the run after `seconds` of table time; zero or less ends it at the next delayed-call step.
    virtual void FinishAnimationIn(float seconds);
    void FinishAnimation() { done = true; }
    // A delayed call of this run on the table's tweens; dropped when the animation is gone or started anew.
    void After(float seconds, std::function<void()> call);
    static void PlaySound(UiToolkit::AudioTag tag);

    bool done = true;
    int run = 0;  // counts starts, so that a stale end of an earlier run is ignored
};

}  // namespace Hearts
