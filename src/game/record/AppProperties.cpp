/*
 * Looks for a stored marker first and consults the engagement record only when there is none.
 * Asking writes the marker, so the question itself affects later answers.
 */
#include "game/record/AppProperties.h"

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"

namespace Hearts {

bool AppProperties::IsSecondInstallationUser() {
    if (Tarrow::DataCache::HasData(NewUserKeyProperty)) return true;
    const bool hasCustomEventData = HasCustomEventData();
    // On a fresh installation the first call returns false, and later ones return true once the
    // marker is stored. A caller that needs the first answer has to keep it.
    Tarrow::DataCache::SaveString(NewUserKeyProperty, True);
    return hasCustomEventData;
}

// The counters live in the engagement record's "Events" object, keyed by counter name (or its number).
bool AppProperties::HasCustomEventData() {
    try {
        auto text = Tarrow::DataCache::LoadString(CustomEventDataKey);
        if (!text) return false;
        const auto record = Tarrow::JsonSerializer::Parse(*text);
        if (!record.is_object()) return false;
        auto events = record.find("Events");
        if (events == record.end() || !events->is_object()) return false;
        // Either key is enough; its value is not looked at, so a counter of 0 counts too.
        return events->contains("SecondsPlayed") || events->contains("5");
    } catch (const std::exception& error) {
        Tarrow::Debug::LogError(std::string("AppProperties: the custom-event record cannot be read: ") +
                                error.what());
        return false;
    }
}

}  // namespace Hearts
