#pragma once
// ADAPTER, until the app-tracking prompt's manager lands: its "prompt shown" event, which the
// attribution module follows. The manager registers itself in ServiceLocator<IAttShown>; while the slot
// is empty nothing is followed (the prompt is never shown on Android).

#include "Tarrow/Events/Event.h"

namespace Tarrow {

class IAttShown {
public:
    virtual ~IAttShown() = default;
    virtual Event<>& OnAttShown() = 0;
};

}  // namespace Tarrow
