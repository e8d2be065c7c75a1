#pragma once
// Composite formatting as the library's texts use it: "{n}" and "{n:format}" with "{{" and "}}" for
// braces. Any other brace, or an index without an argument, is a FormatException. Number formats are
// the custom digit patterns "0", "00", "0.00", "#", "#.##" and the like; invariant culture.

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "Tarrow/Utilities/FormatArgument.h"

namespace Tarrow {

class FormatException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TextFormat {
public:
    static std::string Format(std::string_view format, std::span<const FormatArgument> arguments);

    template <class... Args>
    requires(std::constructible_from<FormatArgument, const Args&>&&...) static std::string
        Format(std::string_view format, const Args&... arguments) {
        const FormatArgument converted[] = {FormatArgument(arguments)..., FormatArgument(nullptr)};
        return Format(format, std::span<const FormatArgument>(converted, sizeof...(Args)));
    }

    // One argument with an optional number format ("" = its plain text form).
    static std::string FormatValue(const FormatArgument& argument, std::string_view numberFormat);
    // A number with a custom digit pattern such as "00" or "0.##".
    static std::string FormatNumber(double value, std::string_view pattern);
};

}  // namespace Tarrow
