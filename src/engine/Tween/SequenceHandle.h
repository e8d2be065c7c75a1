#pragma once
// Builds and names a sequence the Tweener runs. Tweens handed to it leave the Tweener's own list and play on
// the sequence's timeline; build it in the call that creates it.

#include <cstdint>
#include <functional>

#include "engine/Tween/TweenHandle.h"

namespace Engine {

class Sequence;
class Tweener;

class SequenceHandle {
public:
    SequenceHandle(Tweener& tweener, uint64_t id) : tweener_(&tweener), id_(id) {}

    SequenceHandle& Append(const TweenHandle& tween);
    // At the start of the last appended tween.
    SequenceHandle& Join(const TweenHandle& tween);
    SequenceHandle& Insert(double time, const TweenHandle& tween);
    SequenceHandle& AppendInterval(double seconds);
    SequenceHandle& AppendCallback(std::function<void()> call);
    SequenceHandle& InsertCallback(double time, std::function<void()> call);

    // The sequence as a tween: delay, time base, completion, kill.
    TweenHandle AsTween() const { return TweenHandle(*tweener_, id_); }
    double Duration() const;

private:
    Sequence* Get() const;

    Tweener* tweener_;
    uint64_t id_;
};

}  // namespace Engine
