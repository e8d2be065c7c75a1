#pragma once
// Names a tween the Tweener runs, to configure it right after creating it or to kill it later. Once the
// tween has finished or been killed every call does nothing.

#include <cstdint>
#include <functional>

#include "engine/Tween/Ease.h"
#include "engine/Tween/Tween.h"

namespace Engine {

class Tweener;

class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Tweener& tweener, uint64_t id) : tweener_(&tweener), id_(id) {}

    uint64_t Id() const { return id_; }
    // The tween, or null once it is gone.
    Tween* Get() const;
    bool IsActive() const;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(double seconds);
    TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
    TweenHandle& SetIgnoreTimeScale(bool ignore = true);
    TweenHandle& OnUpdate(std::function<void()> call);
    TweenHandle& OnComplete(std::function<void()> call);
    TweenHandle& ApplyFirstStepNow();
    // Removes it without end value or completion, or with both.
    bool Kill(bool complete = false);

private:
    template <class F>
    TweenHandle& With(F&& f) {
        if (Tween* tween = Get()) f(*tween);
        return *this;
    }

    Tweener* tweener_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace Engine
