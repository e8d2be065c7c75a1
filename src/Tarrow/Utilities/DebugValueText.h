#pragma once
// Debug value lines as the debug pages and the UI toolkit write them: name, ": ", the value in bold and
// colour, line break.

#include <cstdint>
#include <string>
#include <string_view>

#include "Tarrow/Utilities/FormatArgument.h"

namespace Tarrow {

class DebugValueText {
public:
    static std::string Line(std::string_view name, const std::string& valueText);
    // A missing value in yellow "NULL", an empty text in yellow "Empty", bools blue or cyan, the rest white.
    static std::string ToColoredString(const FormatArgument& value);
    static void AppendValue(std::string& str, std::string_view name, const FormatArgument& value);
    // The date of a packed 64-bit date value in the default date format ("MM/dd/yyyy HH:mm:ss").
    static void AppendDate(std::string& str, std::string_view name, std::int64_t value);
    static std::string DateText(std::int64_t packed);
};

}  // namespace Tarrow
