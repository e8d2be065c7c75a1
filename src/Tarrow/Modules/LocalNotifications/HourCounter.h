#pragma once
// Per hour of the day, how many schedule rebuilds started in it, kept in the order in which the hours
// first entered (ties go to the earliest). Counts stop at the largest int instead of wrapping.
// Written as [{"Key","Value"}]; read from that form or from an object keyed by the hour's number.

#include <cstdint>
#include <utility>
#include <vector>

#include "Tarrow/Serialization/JsonConverter.h"
#include "Tarrow/Serialization/JsonSerializer.h"

namespace Tarrow::Modules::LocalNotifications {

class HourCounter {
public:
    using Entry = std::pair<std::int32_t, std::int32_t>;

    void Increment(std::int32_t hour);
    void Set(std::int32_t hour, std::int32_t count);
    std::int32_t CountOf(std::int32_t hour) const;
    // The first entry with the largest count; none when empty.
    const Entry* Top() const;
    const std::vector<Entry>& Entries() const { return entries_; }
    bool Empty() const { return entries_.empty(); }

    bool operator==(const HourCounter&) const = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace Tarrow::Modules::LocalNotifications

template <>
struct Tarrow::JsonConverter<Tarrow::Modules::LocalNotifications::HourCounter> {
    static JsonSerializer::Json Write(const Modules::LocalNotifications::HourCounter& counter,
                                      JsonSerializer::Writer& writer);
    static void Read(const JsonSerializer::Json& json, Modules::LocalNotifications::HourCounter& counter,
                     JsonSerializer::Reader& reader);
};
