#pragma once
// Re-raises a bridge event on the main thread. The client's subscriber list is taken when the event
// arrives: with no subscriber nothing is queued, and a handler that unsubscribes before the main thread
// runs the call is still called that once. The call runs in the dispatcher's next frame, in arrival
// order, or at once when the event arrives on the main thread.

#include <functional>
#include <memory>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/AdClientEvents.h"
#include "Tarrow/Threading/ActionExtensions.h"

namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients {

class MainThreadRelay {
public:
    template <class... Args>
    static void Connect(Event<Args...>& bridgeEvent, const std::shared_ptr<AdClientEvents>& events,
                        Event<Args...> AdClientEvents::*clientEvent) {
        bridgeEvent.Subscribe([events, clientEvent](Args... args) {
            auto listeners = ((*events).*clientEvent).TakeListeners();
            if (listeners->empty()) return;
            ActionExtensions::InvokeOnMainThread(std::function<void(Args...)>([listeners](Args... values) {
                                                     Event<Args...>::RaiseListeners(listeners, values...);
                                                 }),
                                                 std::move(args)...);
        });
    }
};

}  // namespace Tarrow::Modules::Advertisement::Mediation::Implementation::Clients
