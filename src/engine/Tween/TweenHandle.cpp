/*
 * Forwards each call to the tween that the stored id names, looked up afresh through the Tweener
 * every time, so no tween pointer is kept between calls. The setters go through With, which skips
 * the change when nothing is found and returns the handle for chaining.
 */
#include "engine/Tween/TweenHandle.h"

#include "engine/Tween/Tweener.h"

namespace Engine {

Tween* TweenHandle::Get() const {
    return tweener_ ? tweener_->Find(id_) : nullptr;
}

// Find can still return a finished or killed tween until the Tweener's next sweep, so both states
// are tested here.
bool TweenHandle::IsActive() const {
    const Tween* tween = Get();
    return tween && !tween->IsDone() && !tween->IsKilled();
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    return With([&](Tween& t) { t.SetEase(ease); });
}
TweenHandle& TweenHandle::SetDelay(double seconds) {
    return With([&](Tween& t) { t.SetDelay(seconds); });
}
TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
    return With([&](Tween& t) { t.SetLoops(count, type); });
}
TweenHandle& TweenHandle::SetIgnoreTimeScale(bool ignore) {
    return With([&](Tween& t) { t.SetIgnoreTimeScale(ignore); });
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> call) {
    return With([&](Tween& t) { t.SetOnUpdate(std::move(call)); });
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
    return With([&](Tween& t) { t.SetOnComplete(std::move(call)); });
}
TweenHandle& TweenHandle::ApplyFirstStepNow() {
    return With([](Tween& t) { t.ApplyFirstStepNow(); });
}

bool TweenHandle::Kill(bool complete) {
    return tweener_ && tweener_->Kill(*this, complete);
}

}  // namespace Engine
