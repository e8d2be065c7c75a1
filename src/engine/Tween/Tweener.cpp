/*
 * Owns the running tweens and steps them in Update, which the world's tween hook calls. The
 * factories wrap a getter and a setter in a tween and pass it to Add, which queues it in added_;
 * the next Update moves it to tweens_, so a callback that creates a tween does not change the list
 * being walked. Ended tweens and slots emptied by Take stay until the sweep that closes Update, so
 * code walking the lists has to expect null entries.
 */
#include "engine/Tween/Tweener.h"

#include <algorithm>

#include "engine/Tween/CallTween.h"
#include "engine/Tween/Sequence.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"
#include "engine/World/Transform.h"

namespace Engine {

Tweener::Tweener(World& world) : world_(world) {
    world_.SetHook(FrameHook::Tweens, [this] { Update(); });
}

Tweener::~Tweener() {
    // The hook captured this, so it has to be cleared before the object goes; the world must still
    // be alive here.
    world_.SetHook(FrameHook::Tweens, nullptr);
}

// Finds the owning game object first: the target itself, or the owner of a component. A null
// target fails both casts and leaves the owner null.
TweenHandle Tweener::Add(Object* target, std::unique_ptr<Tween> tween) {
    GameObject* owner = dynamic_cast<GameObject*>(target);
    if (auto* component = dynamic_cast<Component*>(target)) owner = &component->Owner();
    // A tween for a destroyed target is still queued, so the caller gets a normal handle; the next
    // Update drops it without a step.
    if (target && target->IsDestroyed()) tween->Kill();
    tween->SetTarget(target, owner);
    const uint64_t id = tween->Id();
    // The factories that end here pass nextId_ without raising it, so the id is claimed at this
    // point. The maximum never lowers the counter: at 5, id 5 raises it to 6, while id 3 leaves it
    // at 5.
    nextId_ = std::max(nextId_, id + 1);
    added_.push_back(std::move(tween));
    return TweenHandle(*this, id);
}

TweenHandle Tweener::Value(Object* target, float from, float to, double duration,
                           std::function<void(float)> onStep) {
    // The getter returns the captured start value, so nothing is read from the target.
    auto tween = std::make_unique<PropertyTween<float>>(
        nextId_, duration, [from] { return from; },
        [step = std::move(onStep)](const float& value) {
            // Calling an empty std::function throws, so a missing callback is skipped.
            if (step) step(value);
        },
        to, from);
    return Add(target, std::move(tween));
}

// The wait is the tween's delay and the call its completion, so a kill without `complete` cancels
// the call too.
TweenHandle Tweener::DelayedCall(Object* target, double seconds, std::function<void()> call) {
    auto tween = std::make_unique<CallTween>(nextId_);
    tween->SetDelay(seconds);
    tween->SetOnComplete(std::move(call));
    return Add(target, std::move(tween));
}

// Raises nextId_ itself because the tween goes to the caller and not through Add; otherwise the
// next tween would get the same id.
std::unique_ptr<Tween> Tweener::MakeCall(std::function<void()> call) {
    auto tween = std::make_unique<CallTween>(nextId_++);
    tween->SetOnComplete(std::move(call));
    return tween;
}

SequenceHandle Tweener::CreateSequence() {
    // The sequence has no target of its own; Kill by target reaches its children through
    // KillChildren. Only the id of the plain handle is kept.
    const uint64_t id = Add(nullptr, std::make_unique<Sequence>(nextId_)).Id();
    return SequenceHandle(*this, id);
}

TweenHandle Tweener::Move(Transform& t, Vector3 position, double duration) {
    return To<Vector3>(
        &t, [&t] { return t.Position(); }, [&t](const Vector3& v) { t.SetPosition(v); }, position, duration);
}

TweenHandle Tweener::MoveLocal(Transform& t, Vector3 position, double duration) {
    return To<Vector3>(
        &t, [&t] { return t.LocalPosition(); }, [&t](const Vector3& v) { t.SetLocalPosition(v); }, position,
        duration);
}

TweenHandle Tweener::RotateLocal(Transform& t, Vector3 eulerDegrees, double duration) {
    return To<Vector3>(
        &t, [&t] { return t.LocalEulerAngles(); }, [&t](const Vector3& v) { t.SetLocalEulerAngles(v); },
        eulerDegrees, duration);
}

TweenHandle Tweener::RotateAround(Transform& t, Vector3 localAxis, float degrees, double duration) {
    // Each step turns by what the angle moved since the last one.
    return To<float>(
        &t, [] { return 0.0f; },
        [&t, localAxis, turned = 0.0f](const float& angle) mutable {
            // Steps to 30, 90 and 80 degrees turn by 30, 60 and -10, which adds up to 80. The
            // lambda is mutable so that `turned` lasts from step to step.
            t.Rotate(localAxis, angle - turned);
            turned = angle;
        },
        degrees, duration);
}

TweenHandle Tweener::Scale(Transform& t, Vector3 scale, double duration) {
    return To<Vector3>(
        &t, [&t] { return t.LocalScale(); }, [&t](const Vector3& v) { t.SetLocalScale(v); }, scale, duration);
}

TweenHandle Tweener::MoveAnchored(Ui::RectTransform& rect, Ui::Vec2 position, double duration) {
    return To<Ui::Vec2>(
        &rect, [&rect] { return rect.AnchoredPosition(); },
        [&rect](const Ui::Vec2& v) { rect.SetAnchoredPosition(v); }, position, duration);
}

TweenHandle Tweener::MoveAnchoredX(Ui::RectTransform& rect, float x, double duration) {
    return To<float>(
        &rect, [&rect] { return rect.AnchoredPosition().x; },
        [&rect](const float& v) {
            // The other coordinate is read again at every step, so an X and a Y tween can run on
            // one rectangle together.
            rect.SetAnchoredPosition({v, rect.AnchoredPosition().y});
        },
        x, duration);
}

TweenHandle Tweener::MoveAnchoredY(Ui::RectTransform& rect, float y, double duration) {
    return To<float>(
        &rect, [&rect] { return rect.AnchoredPosition().y; },
        [&rect](const float& v) {
            rect.SetAnchoredPosition({rect.AnchoredPosition().x, v});
        },
        y, duration);
}

TweenHandle Tweener::RotateZ(Ui::RectTransform& rect, float degrees, double duration) {
    return To<float>(
        &rect, [&rect] { return rect.RotationZ(); }, [&rect](const float& v) { rect.SetRotationZ(v); },
        degrees, duration);
}

TweenHandle Tweener::Scale(Ui::RectTransform& rect, Ui::Vec2 scale, double duration) {
    return To<Ui::Vec2>(
        &rect, [&rect] { return rect.LocalScale(); }, [&rect](const Ui::Vec2& v) { rect.SetLocalScale(v); },
        scale, duration);
}

TweenHandle Tweener::Height(Ui::RectTransform& rect, float height, double duration) {
    return To<float>(
        &rect, [&rect] { return rect.Height(); },
        [&rect](const float& v) { rect.SetSizeWithCurrentAnchors(1, v); }, height, duration);
}

TweenHandle Tweener::Alpha(Ui::CanvasGroup& group, float alpha, double duration) {
    return To<float>(
        &group, [&group] { return group.Alpha(); }, [&group](const float& v) { group.SetAlpha(v); }, alpha,
        duration);
}

TweenHandle Tweener::Alpha(Ui::Graphic& graphic, float alpha, double duration) {
    return To<float>(
        &graphic, [&graphic] { return graphic.Alpha(); }, [&graphic](const float& v) { graphic.SetAlpha(v); },
        alpha, duration);
}

// Visits queued tweens as well as running ones, so a new tween counts before its first step. A
// const unique_ptr still gives a mutable Tween, which lets Kill change tweens through this const
// method.
template <class F>
void Tweener::ForEach(F&& f) const {
    for (const auto* list : {&tweens_, &added_})
        for (const auto& tween : *list)
            if (tween && !tween->IsDone() && !tween->IsKilled()) f(*tween);
}

// Searches the top level and, through FindChild, inside each tween. The result may already be done
// or killed, so callers test that themselves.
Tween* Tweener::Find(uint64_t id) const {
    for (const auto* list : {&tweens_, &added_}) {
        for (const auto& tween : *list) {
            if (!tween) continue;
            if (tween->Id() == id) return tween.get();
            if (Tween* child = tween->FindChild(id)) return child;
        }
    }
    return nullptr;
}

// Gives up top-level tweens only. The slot is left null instead of being erased, so the positions
// of the others hold until the sweep in Update.
std::unique_ptr<Tween> Tweener::Take(uint64_t id) {
    for (auto* list : {&tweens_, &added_})
        for (auto& tween : *list)
            if (tween && tween->Id() == id && !tween->IsDone() && !tween->IsKilled()) return std::move(tween);
    return nullptr;
}

int Tweener::Kill(const Object& target, bool complete) {
    int killed = 0;
    ForEach([&](Tween& tween) {
        // A sequence adds at most one to the count for its children, however many of them match.
        if (auto* sequence = dynamic_cast<Sequence*>(&tween))
            killed += sequence->KillChildren(target) ? 1 : 0;
        if (!tween.Belongs(target)) return;
        ++killed;
        if (complete)
            tween.Complete();
        else
            tween.Kill();
    });
    return killed;
}

bool Tweener::Kill(const TweenHandle& handle, bool complete) {
    Tween* tween = Find(handle.Id());
    if (!tween || tween->IsDone() || tween->IsKilled()) return false;
    if (complete) tween->Complete();
    // Also follows Complete, so the tween is marked for the sweep in either case.
    tween->Kill();
    return true;
}

bool Tweener::IsTweening(const Object& target) const {
    bool found = false;
    ForEach([&](const Tween& tween) { found = found || tween.Belongs(target); });
    return found;
}

size_t Tweener::Count() const {
    size_t count = 0;
    ForEach([&](const Tween&) { ++count; });
    return count;
}

void Tweener::Update() {
    for (auto& tween : added_) tweens_.push_back(std::move(tween));
    added_.clear();
    const Time& time = world_.GetTime();
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Tween* tween = tweens_[i].get();
        // Tested at each turn because a callback run by an earlier tween in this loop may have
        // killed or taken this one.
        if (!tween || tween->IsDone() || tween->IsKilled()) continue;
        // Checked before the step, since the setters made above hold their object by reference.
        if (!tween->TargetAlive()) {
            tween->Kill();
            continue;
        }
        tween->Advance(
            Time::FromSeconds(tween->IgnoresTimeScale() ? time.UnscaledDeltaTime() : time.DeltaTime()));
    }
    // Erasing waits until the loop is over, as it shifts the slots that the loop index counts.
    std::erase_if(tweens_, [](const auto& tween) { return !tween || tween->IsDone() || tween->IsKilled(); });
}

}  // namespace Engine
