/*
 * Tells conversions whether a date's ticks are UTC, local or unstated.
 */
#pragma once

namespace Tarrow {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

}  // namespace Tarrow
