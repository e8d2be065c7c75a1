/*
 * Destroys its owner on waking and looks counts up in two parallel lists.
 */
#include "Tarrow/Modules/CustomEventLib/Legacy/QVCustomEvents.h"

#include "engine/World.h"

namespace Tarrow::OldQVCustomEvents {

void QVCustomEvents::Awake() {
    GetWorld().Destroy(Owner());
}

std::int64_t QVCustomEvents::Count(QVCustomEventTriggerType type) const {
    // Stops at the shorter list; the first match wins and a missing kind reads as 0.
    for (std::size_t i = 0; i < registeredEventsByType.keys.size() && i < registeredEventsByType.values.size(); ++i)
        if (registeredEventsByType.keys[i] == type) return registeredEventsByType.values[i];
    return 0;
}

}  // namespace Tarrow::OldQVCustomEvents
