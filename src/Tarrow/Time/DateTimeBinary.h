#pragma once
// The 64-bit binary date-time form stored records use: the kind in the two top bits (binary 10 for a
// local time) and the UTC instant's ticks below. Reading gives local time with the offset in force now.

#include <cstdint>

#include "Tarrow/Time/DateTime.h"

namespace Tarrow {

class DateTimeBinary {
public:
    // A local (or unspecified) time is taken as local; a UTC one as it stands.
    static std::int64_t ToBinary(const DateTime& time);
    // Kind 0 is read as a local time as it stands; the other kinds hold the UTC instant. Ticks past the
    // calendar's end stop at its last instant: a stored value is outside input.
    static DateTime FromBinary(std::int64_t binary);
};

}  // namespace Tarrow
