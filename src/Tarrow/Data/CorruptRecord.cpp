/*
 * Copies an unreadable entry's raw text to a second key and logs the reason; the original entry is
 * left in place for the caller to replace.
 */
#include "Tarrow/Data/CorruptRecord.h"

#include <exception>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"

namespace Tarrow {

void CorruptRecord::KeepAside(std::string_view key, std::string_view what, std::string_view why) {
    const std::string aside = AsideKey(key);
    try {
        // As stored, also when it is not even Base64.
        auto& storage = DataCache::Storage();
        // Written to the back end directly, so the copy is not added to DataCache's key list. A
        // second failure of the same key replaces the first copy.
        storage.SetString(aside, storage.GetString(key));
        Debug::LogError(std::string(what) + ": the stored record \"" + std::string(key) + "\" cannot be read (" +
                        std::string(why) + "); it is kept as \"" + aside + "\" and a fresh one is used");
    } catch (const std::exception& e) {
        Debug::LogException(e);
    }
}

}  // namespace Tarrow
