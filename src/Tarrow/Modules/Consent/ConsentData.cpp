/*
 * Takes an old record out of the store, removing the entry only after a successful read.
 */
#include "Tarrow/Modules/Consent/ConsentData.h"

#include "Tarrow/Data/DataCache.h"

namespace Tarrow::Modules::Consent {

bool ConsentData::TakeFromStore(std::string_view key, bool& given) {
    given = false;
    if (!DataCache::HasData(key)) return false;
    ConsentData record;
    try {
        // An empty result keeps the default record: `given` stays false, yet the entry is removed.
        if (auto stored = DataCache::LoadData<ConsentData>(key)) record = *stored;
    } catch (const std::exception&) {
        return false;  // unreadable: skipped, kept
    }
    given = record.ConsentGiven;
    DataCache::RemoveData(key);
    return true;
}

}  // namespace Tarrow::Modules::Consent
