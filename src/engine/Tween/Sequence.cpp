/*
 * Plays child tweens from its own Apply. Placing a child fixes its start and stretches the
 * sequence's duration to cover it; each step then advances every started child by the time it lags
 * behind the sequence.
 */
#include "engine/Tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/Tween/CallTween.h"
#include "platform/LogSink.h"

namespace Engine {

void Sequence::Place(Nanos start, std::unique_ptr<Tween> tween) {
    if (!tween) return;
    // An endless tween's total is the largest value, which would overflow when added to a start.
    if (tween->IsEndless()) {
        Platform::LogSink::Instance().Error("Sequence: an endless tween cannot be placed in a sequence");
        return;
    }
    start = std::max(Nanos{0}, start);
    // The child's length is read here, so its delay and loops must be set before it is placed.
    end_ = std::max(end_, start + tween->TotalNanos());
    SetDuration(end_);
    children_.push_back(Child{start, std::move(tween)});
}

void Sequence::Append(std::unique_ptr<Tween> tween) {
    // Saved before Place moves end_: appending 2 s after 3 s leaves lastStart_ at 3 and end_ at 5,
    // so a Join starts at 3.
    lastStart_ = end_;
    Place(end_, std::move(tween));
}

void Sequence::Join(std::unique_ptr<Tween> tween) {
    Place(lastStart_, std::move(tween));
}

void Sequence::Insert(double time, std::unique_ptr<Tween> tween) {
    Place(Time::FromSeconds(std::max(0.0, time)), std::move(tween));
}

void Sequence::AppendInterval(double seconds) {
    end_ += Time::FromSeconds(std::max(0.0, seconds));
    SetDuration(end_);
}

Tween* Sequence::FindChild(uint64_t id) {
    for (auto& child : children_) {
        if (child.Item->Id() == id) return child.Item.get();
        if (Tween* found = child.Item->FindChild(id)) return found;
    }
    return nullptr;
}

bool Sequence::KillChildren(const Object& object) {
    bool any = false;
    for (auto& child : children_) {
        if (child.Item->Belongs(object) && !child.Item->IsKilled()) {
            child.Item->Kill();
            any = true;
        }
        // The nested call stands before the || so that it runs even when a match was already
        // found.
        if (auto* nested = dynamic_cast<Sequence*>(child.Item.get()))
            any = nested->KillChildren(object) || any;
    }
    return any;
}

void Sequence::Apply(float /*eased*/, double /*loopTime*/) {
    // The sequence's own time, exact: it runs linear and never loops backwards here.
    const Nanos now = std::min(Elapsed() - DelayNanos(), end_);
    for (auto& child : children_) {
        Tween& tween = *child.Item;
        if (now < child.Start || tween.IsDone() || tween.IsKilled()) continue;
        if (!tween.TargetAlive()) {
            tween.Kill();
            continue;
        }
        // A child placed at 1 s with 0.5 s elapsed gets 0.5 s when the sequence reaches 2 s. A
        // long frame is thus caught up in one step.
        tween.Advance(std::max(Nanos{0}, now - child.Start - tween.Elapsed()));
    }
}

}  // namespace Engine
