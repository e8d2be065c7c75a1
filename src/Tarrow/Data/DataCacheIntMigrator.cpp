/*
 * Rewrites the values of a fixed set of keys from decimal text to native ints, in DataCache's
 * current back end. The marker key written at the end makes later runs return at once.
 */
#include "Tarrow/Data/DataCacheIntMigrator.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <string>

#include "Tarrow/Data/DataCache.h"

namespace Tarrow {

namespace {

// Decimal 32-bit text, surrounding white space and a leading sign allowed.
std::optional<std::int32_t> ParseInt(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    // std::from_chars accepts a leading minus but no plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be a number: "12" gives 12, while "12a" or an out-of-range value gives
    // none and its entry is left as it was.
    if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

void DataCacheIntMigrator::MigrateData() {
    auto& storage = DataCache::Storage();
    if (storage.HasKey(MarkerKey)) return;
    for (auto key : Keys) {
        if (auto value = ParseInt(storage.GetString(key))) storage.SetInt(key, *value);
    }
    DataCache::SaveInt(MarkerKey, 1);
}

}  // namespace Tarrow
