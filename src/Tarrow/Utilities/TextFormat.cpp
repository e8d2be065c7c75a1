/*
 * Turns a format text and its arguments into one string. Format scans left to right, copies plain
 * characters, unescapes doubled braces and hands each item to FormatValue, which chooses between
 * PlainText and, for a number with a pattern, FormatNumber. FormatNumber lets std::to_chars round
 * to the pattern's decimals and then trims or pads the digits as text. No state is kept between
 * calls, and a malformed format ends in an exception, so no partial text is returned.
 */
#include "TextFormat.h"

#include <charconv>
#include <cmath>

namespace Tarrow {

namespace {

// Each number keeps its own type down to std::to_chars, which writes the fewest digits that read
// back to the same value: 0.1f gives "0.1", while widened to double it would give
// 0.10000000149011612.
template <class Number>
std::string Shortest(Number value) {
    char buffer[64];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc{} ? std::string(buffer, end) : std::string();
}

std::string PlainText(const FormatArgument::Value& value) {
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>)
                return {};
            else if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, bool>)
                return v ? "True" : "False";
            else
                return Shortest(v);
        },
        value);
}

}  // namespace

std::string TextFormat::FormatNumber(double value, std::string_view pattern) {
    auto point = pattern.find('.');
    std::string_view integerPart = pattern.substr(0, point);
    std::string_view fractionPart =
        point == std::string_view::npos ? std::string_view{} : pattern.substr(point + 1);
    for (char c : pattern)
        if (c != '0' && c != '#' && c != '.')
            throw FormatException("Unsupported number format: " + std::string(pattern));
    if (fractionPart.find('.') != std::string_view::npos)
        throw FormatException("Unsupported number format: " + std::string(pattern));

    int minInteger = 0;
    for (char c : integerPart) minInteger += c == '0';
    int minFraction = 0;
    int maxFraction = static_cast<int>(fractionPart.size());
    // The last '0' sets the minimum, so a '#' before it counts as required too: "0.#0" gives 2.
    for (int i = 0; i < maxFraction; ++i)
        if (fractionPart[i] == '0') minFraction = i + 1;

    // The largest double has 309 integer digits, which leaves about 200 places for decimals; a
    // longer result makes to_chars fail and is thrown below.
    char buffer[512];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::fixed, maxFraction);
    if (error != std::errc{}) throw FormatException("Number out of range for format");
    std::string digits(buffer, end);
    std::string integerDigits = digits.substr(0, digits.find('.'));
    std::string fractionDigits = maxFraction > 0 ? digits.substr(digits.find('.') + 1) : std::string();
    // With "0.##", 1.5 arrives as "1.50" and leaves as "1.5"; "0.00" keeps both decimals.
    while (static_cast<int>(fractionDigits.size()) > minFraction && fractionDigits.back() == '0')
        fractionDigits.pop_back();
    // A lone zero is dropped so that the pattern alone decides on it: 0.5 gives "0.5" with "0.0"
    // but ".5" with "#.#", and 0 with "#" gives an empty text.
    if (integerDigits == "0") integerDigits.clear();
    while (static_cast<int>(integerDigits.size()) < minInteger) integerDigits.insert(0, 1, '0');

    // The sign is judged on the rounded digits: -0.001 with "0.00" becomes "0.00", not "-0.00". An
    // empty part counts as zero.
    bool isZero = integerDigits.find_first_not_of('0') == std::string::npos &&
                  fractionDigits.find_first_not_of('0') == std::string::npos;
    std::string out = (value < 0 && !isZero) ? "-" : "";
    out += integerDigits;
    if (!fractionDigits.empty()) out += "." + fractionDigits;
    return out;
}

std::string TextFormat::FormatValue(const FormatArgument& argument, std::string_view numberFormat) {
    const auto& value = argument.Get();
    if (numberFormat.empty()) return PlainText(value);
    return std::visit(
        [&](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::int64_t> || std::is_same_v<V, std::uint64_t> ||
                          std::is_same_v<V, float> || std::is_same_v<V, double>)
                return FormatNumber(static_cast<double>(v), numberFormat);
            else
                return PlainText(value);  // texts and bools ignore a number format
        },
        value);
}

std::string TextFormat::Format(std::string_view format, std::span<const FormatArgument> arguments) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            throw FormatException("Input string was not in a correct format.");
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // An item ends at the first closing brace, so in "{0:00}}}" the pattern is "00" and the
        // last two braces are an escaped one.
        auto close = format.find('}', i);
        if (close == std::string_view::npos)
            throw FormatException("Input string was not in a correct format.");
        std::string_view item = format.substr(i + 1, close - i - 1);
        auto colon = item.find(':');
        std::string_view indexText = item.substr(0, colon);
        std::string_view numberFormat =
            colon == std::string_view::npos ? std::string_view{} : item.substr(colon + 1);
        size_t index = 0;
        auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The index must be digits from end to end, without a sign or spaces: "{}", "{-1}" and
        // "{0,5}" all fail here as malformed, before the range check.
        if (indexText.empty() || error != std::errc{} || end != indexText.data() + indexText.size() ||
            numberFormat.find('{') != std::string_view::npos)
            throw FormatException("Input string was not in a correct format.");
        if (index >= arguments.size())
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of "
                "the argument list.");
        out += FormatValue(arguments[index], numberFormat);
        i = close + 1;
    }
    return out;
}

}  // namespace Tarrow
