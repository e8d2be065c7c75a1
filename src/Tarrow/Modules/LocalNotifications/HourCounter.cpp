/*
 * Counts per hour live in a small vector that is searched from the front, so the order of first
 * entry survives both counting and a trip through JSON. When a record is read, each number goes
 * through a checked conversion and then through Take, which drops entries that cannot be an hour's
 * count. A value of the wrong type or beyond the int range raises JsonSerializationException
 * instead and ends the read. Read adds to the counter it is given and does not empty it first.
 */
#include "Tarrow/Modules/LocalNotifications/HourCounter.h"

#include <charconv>
#include <limits>
#include <string>

#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::LocalNotifications {

void HourCounter::Increment(std::int32_t hour) {
    for (auto& [h, count] : entries_) {
        if (h != hour) continue;
        if (count < std::numeric_limits<std::int32_t>::max()) ++count;
        return;
    }
    entries_.emplace_back(hour, 1);
}

void HourCounter::Set(std::int32_t hour, std::int32_t count) {
    for (auto& entry : entries_) {
        if (entry.first == hour) {
            // A repeated hour overwrites the count but keeps its first place, so with 9 -> 2 and
            // later 9 -> 5 in one record the 5 stands.
            entry.second = count;
            return;
        }
    }
    entries_.emplace_back(hour, count);
}

std::int32_t HourCounter::CountOf(std::int32_t hour) const {
    for (const auto& [h, count] : entries_)
        if (h == hour) return count;
    return 0;
}

const HourCounter::Entry* HourCounter::Top() const {
    const Entry* top = nullptr;
    // The strict comparison keeps the earlier entry on a tie: of 20 -> 6 and then 13 -> 6, hour 20
    // is returned. The pointer goes into entries_, so it must not be kept across an Increment or
    // Set that may add an entry.
    for (const auto& entry : entries_)
        if (!top || entry.second > top->second) top = &entry;
    return top;
}

}  // namespace Tarrow::Modules::LocalNotifications

namespace Tarrow {

using Modules::LocalNotifications::HourCounter;

namespace {

std::int32_t WholeNumber(const JsonSerializer::Json& json, const char* what) {
    if (!json.is_number_integer())
        throw JsonSerializationException(std::string("AppOpenedHourCounter: the ") + what + " is not a whole number");
    // Parsed numbers are held unsigned unless negative, so each branch tests the one bound its
    // value can break: 2147483648 fails the first, -2147483649 the second.
    if (json.is_number_unsigned() ? json.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()
                                  : json.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min())
        throw JsonSerializationException(std::string("AppOpenedHourCounter: the ") + what + " is out of range");
    return json.get<std::int32_t>();
}

std::int32_t HourName(const std::string& name) {
    std::int32_t hour = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), hour);
    // from_chars stops at the first character that is no digit, so the end check is what refuses a
    // key such as "7h".
    if (error != std::errc() || end != name.data() + name.size() || name.empty())
        throw JsonSerializationException("AppOpenedHourCounter: the key \"" + name + "\" is not an hour");
    return hour;
}

// Hours outside the day would move every notification by days: such entries are left out.
void Take(HourCounter& counter, std::int32_t hour, std::int32_t count) {
    if (hour < 0 || hour > 23 || count < 0) {
        Debug::LogWarning("AppOpenedHourCounter: the entry " + std::to_string(hour) + " -> " + std::to_string(count) +
                          " is not an hour's count and is left out");
        return;
    }
    counter.Set(hour, count);
}

}  // namespace

JsonSerializer::Json JsonConverter<HourCounter>::Write(const HourCounter& counter, JsonSerializer::Writer&) {
    JsonSerializer::Json array = JsonSerializer::Json::array();
    for (const auto& [hour, count] : counter.Entries()) array.push_back({{"Key", hour}, {"Value", count}});
    return array;
}

void JsonConverter<HourCounter>::Read(const JsonSerializer::Json& json, HourCounter& counter, JsonSerializer::Reader&) {
    // A null leaves the counter as it was.
    if (json.is_null()) return;
    if (json.is_object()) {
        for (const auto& [name, value] : json.items()) Take(counter, HourName(name), WholeNumber(value, "count"));
        return;
    }
    if (!json.is_array()) throw JsonSerializationException("AppOpenedHourCounter: expected an array or an object");
    for (const auto& entry : json) {
        if (!entry.is_object() || !entry.contains("Key"))
            throw JsonSerializationException("AppOpenedHourCounter: expected {\"Key\",\"Value\"} entries");
        // An entry without a value counts as 0 but still takes its place in the order.
        const std::int32_t count = entry.contains("Value") ? WholeNumber(entry["Value"], "count") : 0;
        Take(counter, WholeNumber(entry["Key"], "hour"), count);
    }
}

}  // namespace Tarrow
