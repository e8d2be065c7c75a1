#pragma once
// What the import of the former iOS app's engagement counters writes through.

#include "Tarrow/Modules/CustomEventLib/CustomEventTrigger.h"

namespace Tarrow::CustomEvents {

struct Data;

class ICustomEventLibIosMig {
public:
    virtual ~ICustomEventLibIosMig() = default;
    virtual void IncreaseEvent(CustomEventTrigger eventType, int amount, bool checkEvents) = 0;
    virtual Data& GetData() = 0;
    virtual void Save() = 0;
};

}  // namespace Tarrow::CustomEvents
