/*
 * Calendar fields, ISO text and clock readings are all reduced to one tick count, and the
 * conversions here move between that count and its readable forms. Offsets come from a single
 * lookup that tries a fixed offset, then zone rules, then the device. The overrides live in
 * function-level statics shared by the whole process, so setting one changes every later
 * conversion. Local values hold shifted ticks, so they must go through UTC before an offset is
 * looked up exactly.
 */
#include "Tarrow/Time/DateTime.h"

#include <cmath>
#include <cstdio>
#include <ctime>

namespace Tarrow {

namespace {

std::optional<std::chrono::seconds>& FixedLocalOffset() {
    static std::optional<std::chrono::seconds> offset;
    return offset;
}

constexpr std::int64_t kTicksPerDay = 86'400 * DateTime::kTicksPerSecond;

// Days since 1970-01-01, negative before it: 1970-01-02 gives 1 and 1969-12-31 gives -1.
std::int64_t DaysFromCivil(int year, int month, int day) {
    using namespace std::chrono;
    const sys_days days{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                        std::chrono::day(static_cast<unsigned>(day))};
    return days.time_since_epoch().count();
}

// Takes exactly the given number of digits. The position moves only on success, while the value
// may be partly overwritten on failure.
bool ReadDigits(std::string_view text, std::size_t& position, std::size_t count, int& value) {
    if (position + count > text.size()) return false;
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[position + i];
        if (c < '0' || c > '9') return false;
        value = value * 10 + (c - '0');
    }
    position += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& position, char c) {
    if (position >= text.size() || text[position] != c) return false;
    ++position;
    return true;
}

}  // namespace

// Fields are not checked here; the parser validates its own before calling. For 1970-01-02
// 00:00:01 the sum is the epoch plus 864,000,000,000 ticks for the day and 10,000,000 for the
// second.
DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
    const std::int64_t days = DaysFromCivil(year, month, day);
    const std::int64_t seconds = (static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second;
    return DateTime(kUnixEpochTicks + days * kTicksPerDay + seconds * kTicksPerSecond, kind);
}

namespace {

std::function<DateTime()>& UtcClock() {
    static std::function<DateTime()> clock;
    return clock;
}

}  // namespace

void DateTime::SetUtcClock(std::function<DateTime()> clock) {
    UtcClock() = std::move(clock);
}

DateTime DateTime::UtcNow() {
    if (const auto& clock = UtcClock()) return clock();
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    // The system clock's own unit varies by platform, so it is converted to 100-ns ticks before
    // being added to the epoch.
    const auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(kUnixEpochTicks + ticks.count(), DateTimeKind::Utc);
}

DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}

namespace {

DateTime::ZoneRules& ZoneRulesSlot() {
    static DateTime::ZoneRules rules;
    return rules;
}

}  // namespace

std::chrono::seconds DateTime::LocalOffset() {
    return OffsetAt(UtcNow());
}

void DateTime::SetLocalZone(ZoneRules rules) {
    ZoneRulesSlot() = std::move(rules);
}

std::chrono::seconds DateTime::OffsetAt(const DateTime& utcInstant) {
    if (FixedLocalOffset()) return *FixedLocalOffset();
    if (const auto& rules = ZoneRulesSlot()) return rules(utcInstant);
    const std::time_t at = static_cast<std::time_t>((utcInstant.Ticks() - kUnixEpochTicks) / kTicksPerSecond);
    std::tm local{};
    // A time the C library can't convert is treated as having no offset.
    if (!localtime_r(&at, &local)) return std::chrono::seconds(0);
    return std::chrono::seconds(local.tm_gmtoff);
}

void DateTime::SetLocalOffset(std::optional<std::chrono::seconds> offset) {
    FixedLocalOffset() = offset;
}

DateTime DateTime::ToUniversalTime() const {
    // An unspecified time is only relabelled as UTC with its ticks unchanged. Callers that want it
    // read as local must mark it so first.
    if (kind_ != DateTimeKind::Local) return DateTime(ticks_, DateTimeKind::Utc);
    // The offset near the wall-clock time first, then the one in force at the instant it gives: a
    // local time just past a change takes the new offset.
    const DateTime guess(ticks_ - OffsetAt(DateTime(ticks_, DateTimeKind::Utc)).count() * kTicksPerSecond,
                         DateTimeKind::Utc);
    // Say the offset goes from -5 h to -4 h at 07:00 UTC. Local 03:30 is first looked up as 03:30
    // UTC, giving -5 h and a guess of 08:30 UTC; there the offset is -4 h, so the result is 07:30
    // UTC.
    return DateTime(ticks_ - OffsetAt(guess).count() * kTicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    // Returning early keeps the offset from being added twice. An unspecified time goes on and is
    // read as UTC.
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(ticks_ + OffsetAt(*this).count() * kTicksPerSecond, DateTimeKind::Local);
}

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to the nearest tick instead of cutting off, so 1.5 adds 15,000,000 and a negative
    // value moves back.
    return DateTime(ticks_ + static_cast<std::int64_t>(std::llround(seconds * kTicksPerSecond)), kind_);
}

double DateTime::SecondsSince(const DateTime& other) const {
    return static_cast<double>(ticks_ - other.ticks_) / kTicksPerSecond;
}

DateTime::Civil DateTime::ToCivil() const {
    using namespace std::chrono;
    const std::int64_t sinceEpoch = ticks_ - kUnixEpochTicks;
    std::int64_t days = sinceEpoch / kTicksPerDay;
    std::int64_t rest = sinceEpoch % kTicksPerDay;
    // Division truncates toward zero, so times before 1970 need shifting to the day below. One
    // tick before the epoch gives day 0 and rest -1, which becomes day -1 and 863,999,999,999, or
    // 1969-12-31 23:59:59.9999999.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    const year_month_day date{sys_days{std::chrono::days{days}}};
    const std::int64_t seconds = rest / kTicksPerSecond;
    return Civil{static_cast<int>(date.year()),  static_cast<unsigned>(date.month()),
                 static_cast<unsigned>(date.day()), static_cast<int>(seconds / 3600),
                 static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60),
                 rest % kTicksPerSecond};
}

std::string DateTime::ToIsoString() const {
    const Civil civil = ToCivil();
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%07lld", civil.Year, civil.Month, civil.Day,
                  civil.Hour, civil.Minute, civil.Second, static_cast<long long>(civil.Fraction));
    std::string text = buffer;
    if (kind_ == DateTimeKind::Utc) {
        text += 'Z';
    } else if (kind_ == DateTimeKind::Local) {
        // The offset lookup expects a UTC instant, so the local ticks are converted first.
        const auto offset = OffsetAt(ToUniversalTime()).count();
        // The sign is printed separately, so hours and minutes are split from a positive number:
        // -12,600 seconds gives "-03:30".
        const auto magnitude = offset < 0 ? -offset : offset;
        std::snprintf(buffer, sizeof buffer, "%c%02d:%02d", offset < 0 ? '-' : '+',
                      static_cast<int>(magnitude / 3600), static_cast<int>(magnitude / 60 % 60));
        text += buffer;
    }
    return text;
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    std::size_t at = 0;
    int year, month, day, hour, minute, second;
    if (!ReadDigits(text, at, 4, year) || !Expect(text, at, '-') || !ReadDigits(text, at, 2, month) ||
        !Expect(text, at, '-') || !ReadDigits(text, at, 2, day) || !Expect(text, at, 'T') ||
        !ReadDigits(text, at, 2, hour) || !Expect(text, at, ':') || !ReadDigits(text, at, 2, minute) ||
        !Expect(text, at, ':') || !ReadDigits(text, at, 2, second))
        return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year(year) / month / day};
    // The calendar check rejects dates such as 30 February. Year 0 is refused because ticks start
    // at year 1, and a leap second of 60 is refused too.
    if (year < 1 || !date.ok() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        int digits = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            // An eighth digit would be finer than a tick, so the text is rejected, not rounded.
            if (++digits > 7) return std::nullopt;
            fraction = fraction * 10 + (text[at++] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Pads to seven digits so the number counts ticks: ".5" is read as 5 and becomes
        // 5,000,000.
        for (; digits < 7; ++digits) fraction *= 10;
    }
    DateTime value = FromCivil(year, month, day, hour, minute, second, DateTimeKind::Unspecified);
    value.ticks_ += fraction;
    // Without a suffix the kind stays unspecified.
    if (at == text.size()) return value;
    if (text.substr(at) == "Z") return DateTime(value.ticks_, DateTimeKind::Utc);
    const char sign = text[at++];
    int offsetHours, offsetMinutes;
    if ((sign != '+' && sign != '-') || !ReadDigits(text, at, 2, offsetHours) || !Expect(text, at, ':') ||
        !ReadDigits(text, at, 2, offsetMinutes) || at != text.size())
        return std::nullopt;
    const std::int64_t offset = (offsetHours * 60 + offsetMinutes) * 60 * kTicksPerSecond;
    // The offset is taken away to reach UTC: 12:00+02:00 is 10:00 UTC. The result then uses the
    // local zone's offset, which may differ from the one in the text.
    return DateTime(value.ticks_ - (sign == '+' ? offset : -offset), DateTimeKind::Utc).ToLocalTime();
}

}  // namespace Tarrow
