/*
 * Turns the mere presence of the older entry into an acceptance and deletes it, so a second call
 * returns false.
 */
#include "Tarrow/Modules/Consent/V2TermsMigrator.h"

#include "Tarrow/Data/DataCache.h"

namespace Tarrow::Modules::Consent {

bool V2TermsMigrator::MigrateData(bool& accepted) {
    accepted = false;
    if (!DataCache::HasData(OldKey)) return false;
    accepted = true;
    DataCache::RemoveData(OldKey);
    return true;
}

}  // namespace Tarrow::Modules::Consent
