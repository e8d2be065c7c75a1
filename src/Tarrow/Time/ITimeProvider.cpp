/*
 * Packing and unpacking mirror each other: the kind picks the flag, and the flag picks how the
 * ticks are read back. Valid ticks stay below 2^62, so they never overlap the flags.
 */
#include "Tarrow/Time/ITimeProvider.h"

namespace Tarrow {

namespace {

constexpr std::uint64_t kTicksMask = (std::uint64_t{1} << 62) - 1;
constexpr std::uint64_t kUtcFlag = std::uint64_t{1} << 62;
constexpr std::uint64_t kLocalFlag = std::uint64_t{2} << 62;

}  // namespace

std::int64_t ITimeProvider::Pack(const DateTime& value) {
    switch (value.Kind()) {
        case DateTimeKind::Utc:
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(value.Ticks()) | kUtcFlag);
        case DateTimeKind::Local:
            // Storing the UTC instant lets a reader in another zone get the same moment.
            return static_cast<std::int64_t>(static_cast<std::uint64_t>(value.ToUniversalTime().Ticks()) |
                                             kLocalFlag);
        case DateTimeKind::Unspecified:
            break;
    }
    // Unspecified ticks need no flag, as their top bits are already 00.
    return value.Ticks();
}

DateTime ITimeProvider::Unpack(std::int64_t value) {
    const auto bits = static_cast<std::uint64_t>(value);
    const auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
    switch (bits >> 62) {
        case 1:
            return DateTime(ticks, DateTimeKind::Utc);
        case 2:
        // Both values with the top bit set are read as local, though packing valid ticks writes
        // only 2.
        case 3:
            return DateTime(ticks, DateTimeKind::Utc).ToLocalTime();
        default:
            return DateTime(ticks, DateTimeKind::Unspecified);
    }
}

}  // namespace Tarrow
