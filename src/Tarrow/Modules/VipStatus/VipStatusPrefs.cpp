/*
 * Keeps the time of the last daily bonus collection as text in one stored record. The constructor
 * loads the record, the setter formats an instant and saves it, and the getter parses the text
 * again on each call. Saving and flushing are separate steps: the setter alone does not flush.
 */
#include "Tarrow/Modules/VipStatus/VipStatusPrefs.h"

#include <chrono>
#include <cstdio>

#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::VipStatus {

namespace {

// Does no bounds check: the caller must have made sure that at + digits lies within the text. On a
// false return value may hold a partial number.
bool ReadNumber(std::string_view text, std::size_t at, std::size_t digits, int& value) {
    value = 0;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

VipStatusPrefs::VipStatusPrefs() {
    Load();
}

void VipStatusPrefs::Load() {
    // Reset first, so that a missing record or a failed read leaves the empty text and not the
    // previous one.
    data = Data{};
    if (!DataCache::HasData(PlayerPrefsKey)) return;
    try {
        if (auto stored = DataCache::LoadData<Data>(PlayerPrefsKey)) data = std::move(*stored);
    } catch (const std::exception& e) {
        Debug::LogError(std::string("[VIPStatus] ") + PlayerPrefsKey +
                        " does not read, the daily bonus counts as never collected: " + e.what());
    }
}

void VipStatusPrefs::Save() const {
    DataCache::SaveData(PlayerPrefsKey, data);
}

void VipStatusPrefs::SaveAndFlush() const {
    Save();
    DataCache::Storage().Save();
}

DateTime VipStatusPrefs::GetDailyBonusCollectedDateTime() const {
    if (data.DailyBonusCollectedDateTime.empty()) return DateTime::FromCivil(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    return ParseInvariant(data.DailyBonusCollectedDateTime).value_or(DateTime(0, DateTimeKind::Utc));
}

void VipStatusPrefs::SetDailyBonusCollectedDateTime(const DateTime& instant) {
    data.DailyBonusCollectedDateTime = FormatInvariant(instant);
    Save();
}

std::string VipStatusPrefs::FormatInvariant(const DateTime& instant) {
    // Only a Local instant is converted; one of another kind is written as it stands. Fractions of
    // a second are dropped.
    const DateTime utc = instant.Kind() == DateTimeKind::Local ? instant.ToUniversalTime() : instant;
    const DateTime::Civil civil = utc.ToCivil();
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%02u/%02u/%04d %02d:%02d:%02d", civil.Month, civil.Day, civil.Year,
                  civil.Hour, civil.Minute, civil.Second);
    return buffer;
}

std::optional<DateTime> VipStatusPrefs::ParseInvariant(std::string_view text) {
    // MM/dd/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    int month, day, year, hour, minute, second;
    if (!ReadNumber(text, 0, 2, month) || !ReadNumber(text, 3, 2, day) || !ReadNumber(text, 6, 4, year) ||
        !ReadNumber(text, 11, 2, hour) || !ReadNumber(text, 14, 2, minute) || !ReadNumber(text, 17, 2, second))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    // A date such as 02/30/2024 passes the digit checks and is refused by ok(). Year 0 needs its
    // own test because chrono accepts it.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime::FromCivil(year, month, day, hour, minute, second, DateTimeKind::Utc);
}

}  // namespace Tarrow::Modules::VipStatus
