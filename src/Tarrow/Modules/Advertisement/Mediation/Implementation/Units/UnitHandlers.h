#pragma once
// The handlers a unit binds to its client's events. A handler runs only while the unit lives: the client
// layer may already have taken a handler for the main thread when the unit goes away, and that call
// then does nothing. Each handler is named after its unit and event, so it can be unbound by name.

#include <functional>
#include <memory>
#include <utility>

#include "Tarrow/Events/Event.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units {

class UnitHandlers {
public:
    explicit UnitHandlers(const void* unit) : unit_(unit) {}
    UnitHandlers(const UnitHandlers&) = delete;
    UnitHandlers& operator=(const UnitHandlers&) = delete;

    template <class... Args, class F>
    void Bind(Event<Args...>& event, const char* name, F handler) const {
        event.Subscribe(typename Event<Args...>::Listener(
            unit_, name,
            std::function<void(Args...)>([life = std::weak_ptr<const char>(life_), handler](Args... args) {
                if (!life.expired()) handler(args...);
            })));
    }

    template <class... Args>
    void Unbind(Event<Args...>& event, const char* name) const {
        event.Unsubscribe(typename Event<Args...>::Listener(unit_, name, nullptr));
    }

    // A call that does nothing once the unit has gone.
    template <class F>
    std::function<void()> Guard(F action) const {
        return [life = std::weak_ptr<const char>(life_), action] {
            if (!life.expired()) action();
        };
    }

    // Every handler bound so far, also one already on its way, does nothing from now on.
    void End() { life_.reset(); }

private:
    const void* unit_;
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Units
