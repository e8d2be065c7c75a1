#pragma once
// The library's clock, and the packed 64-bit form in which dates are stored: 100-ns ticks in the low
// 62 bits, the kind in the top two (01 UTC, 10 local with its ticks kept as UTC, 00 unspecified).

#include <cstdint>
#include <optional>

#include "Tarrow/Time/DateTime.h"

namespace Tarrow {

class ITimeProvider {
public:
    virtual ~ITimeProvider() = default;
    virtual DateTime Now() const = 0;
    virtual std::optional<DateTime> NowOnline() const = 0;
    virtual DateTime NowLocal() const = 0;
    virtual DateTime FromLong(std::int64_t value) const { return Unpack(value); }
    virtual std::int64_t ToLong(const DateTime& value) const { return Pack(value); }

    static std::int64_t Pack(const DateTime& value);
    static DateTime Unpack(std::int64_t value);
};

}  // namespace Tarrow
