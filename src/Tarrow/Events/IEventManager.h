#pragma once
// The part of the event hub handed to modules at start-up.

#include "Tarrow/Events/Event.h"

namespace Tarrow {

class IEventManager {
public:
    using Listener = Event<>::Listener;
    virtual ~IEventManager() = default;
    virtual void SubscribeGameRoundFinished(Listener listener) = 0;
    virtual void UnsubscribeGameRoundFinished(const Listener& listener) = 0;
    virtual void SubscribeGameRoundStarted(Listener listener) = 0;
    virtual void UnsubscribeGameRoundStarted(const Listener& listener) = 0;
    virtual void SubscribeGameEnded(Listener listener) = 0;
    virtual void UnsubscribeGameEnded(const Listener& listener) = 0;
    virtual void EmitGameRoundFinished() = 0;
};

}  // namespace Tarrow
