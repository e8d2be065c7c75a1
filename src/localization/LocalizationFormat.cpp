/*
 * Expands numbered placeholders in one pass over the format. Parameters are copied straight to the
 * output, so braces inside them are not interpreted.
 */
#include "localization/LocalizationFormat.h"

namespace Quorvin::Localization::Core {

std::optional<std::string> LocalizationFormat::Format(std::string_view format,
                                                      const std::vector<std::string>& parameters) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                ++i;
                continue;
            }
            return std::nullopt;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        // At most nine digits are read, which keeps the index from overflowing; a tenth digit then
        // fails the check for the closing brace.
        std::size_t index = 0;
        std::size_t at = i + 1;
        const std::size_t digitsStart = at;
        while (at < format.size() && format[at] >= '0' && format[at] <= '9' && at - digitsStart < 9)
            index = index * 10 + static_cast<std::size_t>(format[at++] - '0');
        // Rejects "{}", "{0", "{0,5}" and, with two parameters, "{2}".
        if (at == digitsStart || at >= format.size() || format[at] != '}' || index >= parameters.size())
            return std::nullopt;
        out += parameters[index];
        // Leaves `i` on the closing brace, which the loop's increment steps over.
        i = at;
    }
    return out;
}

}  // namespace Quorvin::Localization::Core
