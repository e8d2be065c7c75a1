/*
 * Forwards building calls to a sequence looked up by id on each call. If the id no longer finds a
 * sequence, a building call does nothing and still returns the handle, so a chain can go on.
 */
#include "engine/Tween/SequenceHandle.h"

#include "engine/Tween/Sequence.h"
#include "engine/Tween/Tweener.h"

namespace Engine {

// The cast also gives null when the id belongs to another kind of tween.
Sequence* SequenceHandle::Get() const {
    return dynamic_cast<Sequence*>(tweener_->Find(id_));
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
    // Take runs only once the sequence is found, so otherwise the tween is left where it was.
    if (Sequence* sequence = Get()) sequence->Append(tweener_->Take(tween.Id()));
    return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
    if (Sequence* sequence = Get()) sequence->Join(tweener_->Take(tween.Id()));
    return *this;
}

SequenceHandle& SequenceHandle::Insert(double time, const TweenHandle& tween) {
    if (Sequence* sequence = Get()) sequence->Insert(time, tweener_->Take(tween.Id()));
    return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(double seconds) {
    if (Sequence* sequence = Get()) sequence->AppendInterval(seconds);
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> call) {
    // Counts as an append, so a following Join starts at this call's time rather than with the
    // tween before it.
    if (Sequence* sequence = Get()) sequence->Append(tweener_->MakeCall(std::move(call)));
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(double time, std::function<void()> call) {
    if (Sequence* sequence = Get()) sequence->Insert(time, tweener_->MakeCall(std::move(call)));
    return *this;
}

double SequenceHandle::Duration() const {
    const Sequence* sequence = Get();
    return sequence ? sequence->Duration() : 0;
}

}  // namespace Engine
