#pragma once
// A library event: listeners are called in subscription order on the raising thread. Subscribing and
// unsubscribing replace the whole listener list under a lock and may happen on any thread; a raise takes
// the list once, so a listener removed during a raise is still called in that raise. A listener's exception
// ends the raise and reaches the raiser. The lock is held only to copy or swap the list pointer, never
// while a listener runs, so a listener may subscribe or raise again.

#include <exception>
#include <memory>
#include <mutex>
#include <vector>

#include "Tarrow/Events/Delegate.h"

namespace Tarrow {

template <class... Args>
class Event {
public:
    using Listener = Delegate<void(Args...)>;

    Event() : listeners_(std::make_shared<const List>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // A listener added twice is called twice.
    void Subscribe(Listener listener) {
        if (!listener) return;
        Update([&](List& list) { list.push_back(listener); });
    }

    // Removes the most recently added occurrence; nothing when it is not there.
    void Unsubscribe(const Listener& listener) {
        Update([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (it->SameAs(listener)) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }

    void Raise(Args... args) const {
        auto snapshot = Snapshot();
        for (const auto& listener : *snapshot) listener(args...);
    }

    // Calls every listener on its own: a listener's exception goes to onFailure (with that listener)
    // and the next listener still runs.
    template <class OnFailure>
    void RaiseEach(OnFailure&& onFailure, Args... args) const {
        auto snapshot = Snapshot();
        for (const auto& listener : *snapshot) {
            try {
                listener(args...);
            } catch (...) {
                onFailure(listener, std::current_exception());
            }
        }
    }

    // Drops every listener at once.
    void Clear() {
        std::lock_guard lock(mutex_);
        listeners_ = std::make_shared<const List>();
    }

    // The listeners as they are now; a later change leaves the taken list as it was, so it can be
    // raised later, elsewhere (on another thread), with RaiseListeners.
    using Listeners = std::shared_ptr<const std::vector<Listener>>;
    Listeners TakeListeners() const { return Snapshot(); }
    static void RaiseListeners(const Listeners& listeners, Args... args) {
        if (!listeners) return;
        for (const auto& listener : *listeners) listener(args...);
    }

    bool HasListeners() const { return !Snapshot()->empty(); }
    size_t ListenerCount() const { return Snapshot()->size(); }

private:
    using List = std::vector<Listener>;

    // Not std::atomic<std::shared_ptr>: libstdc++'s lock-bit version of it is reported as a data race by
    // ThreadSanitizer, which would hide real ones.
    std::shared_ptr<const List> Snapshot() const {
        std::lock_guard lock(mutex_);
        return listeners_;
    }

    // Copy-on-write: a raise in progress keeps the list it took.
    template <class Change>
    void Update(Change&& change) {
        std::lock_guard lock(mutex_);
        auto next = std::make_shared<List>(*listeners_);
        change(*next);
        listeners_ = std::move(next);
    }

    mutable std::mutex mutex_;
    std::shared_ptr<const List> listeners_;
};

}  // namespace Tarrow
