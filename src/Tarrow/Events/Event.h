#pragma once
// A library event: listeners are called in subscription order on the raising thread. Subscribing and
// unsubscribing swap the whole listener list atomically and may happen on any thread; a raise reads the
// list once, so a listener removed during a raise is still called in that raise. A listener's exception
// ends the raise and reaches the raiser.

#include <atomic>
#include <exception>
#include <memory>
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
        auto snapshot = listeners_.load();
        for (const auto& listener : *snapshot) listener(args...);
    }

    // Calls every listener on its own: a listener's exception goes to onFailure (with that listener)
    // and the next listener still runs.
    template <class OnFailure>
    void RaiseEach(OnFailure&& onFailure, Args... args) const {
        auto snapshot = listeners_.load();
        for (const auto& listener : *snapshot) {
            try {
                listener(args...);
            } catch (...) {
                onFailure(listener, std::current_exception());
            }
        }
    }

    bool HasListeners() const { return !listeners_.load()->empty(); }
    size_t ListenerCount() const { return listeners_.load()->size(); }

private:
    using List = std::vector<Listener>;

    template <class Change>
    void Update(Change&& change) {
        auto current = listeners_.load();
        for (;;) {
            auto next = std::make_shared<List>(*current);
            change(*next);
            std::shared_ptr<const List> replacement = std::move(next);
            if (listeners_.compare_exchange_weak(current, replacement)) return;
        }
    }

    std::atomic<std::shared_ptr<const List>> listeners_;
};

}  // namespace Tarrow
