#pragma once
// What the custom-events debug page may do to the counters.

#include "Tarrow/Modules/CustomEventLib/CustomEventTrigger.h"

namespace Tarrow::CustomEvents {

class ICustomEventLibDebug {
public:
    virtual ~ICustomEventLibDebug() = default;
    virtual void IncreaseEventDebug(CustomEventTrigger eventType, int amount, bool checkEvents) = 0;
};

}  // namespace Tarrow::CustomEvents
