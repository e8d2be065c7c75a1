/*
 * Salvages a stored engagement record piece by piece, so that an unreadable date does not cost the
 * name lists and counters. The text is parsed once and then used twice: the serializer fills
 * PartialData from it, and ReadableDate picks the two dates out of the same JSON. An exception
 * from parsing or populating ends the salvage and leads to a fresh record.
 */
#include "Tarrow/Modules/CustomEventLib/InvalidDataFixer.h"

#include <optional>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"

namespace Tarrow::CustomEvents {

namespace {

// The record's date under `name` when it reads, as UTC.
std::optional<DateTime> ReadableDate(const JsonSerializer::Json& record, const char* name) {
    if (!record.is_object()) return std::nullopt;
    auto found = record.find(name);
    if (found == record.end() || !found->is_string()) return std::nullopt;
    auto date = DateTime::ParseIso(found->get<std::string>());
    if (!date) return std::nullopt;
    // Only a Local date is shifted; one of another kind keeps its clock value.
    return date->Kind() == DateTimeKind::Local ? date->ToUniversalTime() : *date;
}

}  // namespace

Data InvalidDataFixer::FixData(std::string_view key) {
    // Declared outside both try blocks because the last handler still needs it to save the text.
    std::string text;
    try {
        text = DataCache::LoadString(key).value_or(std::string());
    } catch (const std::exception&) {
        // Not even Base64: keep what is stored as it stands.
        text = DataCache::Storage().GetString(key);
    }
    try {
        const auto json = JsonSerializer::Parse(text);
        // PartialData's contract names no dates, so a malformed one is not converted here and
        // cannot make this step fail.
        PartialData partial;
        DataCache::Serializer().Populate(json, partial);
        Data fixed;
        fixed.WaitingToBeSentEvents = std::move(partial.WaitingToBeSentEvents);
        fixed.TriggeredConditions = std::move(partial.TriggeredConditions);
        fixed.Events = std::move(partial.Events);
        // As any record read back would: one daily session when the counters name none.
        fixed.InitializeDefaults();
        // A date that does not read leaves the value that Data was constructed with.
        if (auto date = ReadableDate(json, "InstalationDate")) fixed.InstalationDate = *date;
        if (auto date = ReadableDate(json, "DailySessionTimeStamp")) fixed.DailySessionTimeStamp = *date;
        return fixed;
    } catch (const std::exception& e) {
        const std::string corruptKey = std::string(key) + "_corrupt";
        Debug::LogError("[CEL] The stored record " + std::string(key) + " cannot be repaired (" + e.what() +
                        "): its text is kept under " + corruptKey + " and a new record starts");
        DataCache::SaveString(corruptKey, text);
        return Data{};
    }
}

}  // namespace Tarrow::CustomEvents
