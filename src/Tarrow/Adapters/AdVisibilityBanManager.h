#pragma once
// ADAPTER, until the ad module lands: the register of ad visibility bans. A kind is hidden while at
// least one ban object is registered for it. The ad module will read it; until then the bans are kept
// and can be asked.

#include <cstddef>

#include "Tarrow/Adapters/AdVisibilityBan.h"
#include "Tarrow/Events/QVAdType.h"

namespace Tarrow {

class AdVisibilityBanManager {
public:
    // False when the object is already registered for the kind.
    static bool AddBan(QVAdType type, const AdVisibilityBan& ban);
    // False when the object is not registered for the kind.
    static bool RemoveBan(QVAdType type, const AdVisibilityBan& ban);
    static bool IsBanned(QVAdType type) { return BanCount(type) > 0; }
    static size_t BanCount(QVAdType type);
    static bool HasBan(QVAdType type, const AdVisibilityBan& ban);
    // Forgets every ban (a fresh process, in tests).
    static void Reset();
};

}  // namespace Tarrow
