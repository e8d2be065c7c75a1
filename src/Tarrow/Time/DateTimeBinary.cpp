/*
 * Packs a date into one integer by way of its UTC instant and rebuilds a local time from it. UTC
 * input is also written with the local kind, so its original kind is not kept.
 */
#include "Tarrow/Time/DateTimeBinary.h"

namespace Tarrow {

namespace {
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFull;
constexpr std::uint64_t kKindShift = 62;
constexpr std::uint64_t kLocalKind = 2;
}  // namespace

std::int64_t DateTimeBinary::ToBinary(const DateTime& time) {
    const DateTime utc = time.Kind() == DateTimeKind::Utc ? time : DateTime(time.Ticks(), DateTimeKind::Local).ToUniversalTime();
    // A local time near the start of year 1 can fall below zero in UTC; it is held at 0 so its
    // sign bits don't spill into the ticks.
    const auto ticks = static_cast<std::uint64_t>(utc.Ticks() < 0 ? 0 : utc.Ticks()) & kTicksMask;
    return static_cast<std::int64_t>(ticks | (kLocalKind << kKindShift));
}

DateTime DateTimeBinary::FromBinary(std::int64_t binary) {
    const auto bits = static_cast<std::uint64_t>(binary);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    const std::uint64_t kind = bits >> kKindShift;
    const std::int64_t bounded = ticks > DateTime::kMaxTicks ? DateTime::kMaxTicks : ticks;
    if (kind == 0) return DateTime(bounded, DateTimeKind::Local);
    return DateTime(bounded, DateTimeKind::Utc).ToLocalTime();
}

}  // namespace Tarrow
