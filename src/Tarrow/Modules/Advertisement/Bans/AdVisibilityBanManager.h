#pragma once
// The process-wide registry of visibility bans: a kind may show its ad only while no ban is registered
// for it. The events are raised inside AddBan and RemoveBan, so whoever listens has already hidden or
// shown its ad when they return. Main thread only.

#include <map>
#include <vector>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Events/QVAdType.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBan.h"

namespace Tarrow::Modules::Advertisement::Common {

class AdVisibilityBanManager {
public:
    // A kind's bans in the order they were added; a kind's list exists from its first AddBan on.
    using BanSet = std::vector<const AdVisibilityBan*>;

    static const std::map<QVAdType, BanSet>& BanMap();
    static Event<QVAdType, const AdVisibilityBan&>& OnVisibilityBanAdded();
    static Event<QVAdType, const AdVisibilityBan&>& OnVisibilityBanRemoved();

    // The built-in bans, made once at the registry's first use.
    static const AdVisibilityBan& MRecAdVisibilityBan();
    static const AdVisibilityBan& SettingsAdVisibilityBan();
    static const AdVisibilityBan& TermsAdVisibilityBan();
    static const AdVisibilityBan& FullscreenAdVisibilityBan();
    static const AdVisibilityBan& AppLostFocusBan();

    // False (nothing raised) when the ban is already registered for the kind.
    static bool AddBan(QVAdType adType, const AdVisibilityBan& ban);
    // False (nothing raised) when the ban is not registered for the kind.
    static bool RemoveBan(QVAdType adType, const AdVisibilityBan& ban);
    static bool CanBeShown(QVAdType adType);
    static bool HasBan(QVAdType adType, const AdVisibilityBan& ban);
    // One removed event per ban.
    static void RemoveAllBans(QVAdType adType);
    static void LogBanReasonsForType(QVAdType adType);

    // Forgets every ban without raising anything (listeners stay): a fresh process, for tests.
    static void Reset();

private:
    friend class AdVisibilityBan;
    // A ban going away: out of every kind it is registered for.
    static void Forget(const AdVisibilityBan& ban);
};

}  // namespace Tarrow::Modules::Advertisement::Common
