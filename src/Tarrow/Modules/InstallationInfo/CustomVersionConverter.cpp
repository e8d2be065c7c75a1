/*
 * Turns a version into JSON text and back, strictly enough that a malformed part raises an error
 * instead of becoming a wrong version. Read refuses non-text tokens first, then splits the text at
 * its dots, and the number of parts picks the constructor.
 */
#include "Tarrow/Modules/InstallationInfo/CustomVersionConverter.h"

#include <charconv>
#include <string>
#include <vector>

#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow::Modules::InstallationInfo {

namespace {

// Names the token for Read's error message only. Null and string values are handled before that
// point, so they need no case here.
std::string TokenName(const JsonSerializer::Json& json) {
    switch (json.type()) {
    case JsonSerializer::Json::value_t::object: return "StartObject";
    case JsonSerializer::Json::value_t::array: return "StartArray";
    case JsonSerializer::Json::value_t::boolean: return "Boolean";
    case JsonSerializer::Json::value_t::number_float: return "Float";
    case JsonSerializer::Json::value_t::number_integer:
    case JsonSerializer::Json::value_t::number_unsigned: return "Integer";
    default: return "Undefined";
    }
}

// The whole part must be a number: "3a" stops before the end and is refused, as are a leading
// space or plus sign. A value too large for int gives the same format error.
int ParsePart(const std::string& part) {
    int value = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    if (part.empty() || error != std::errc{} || end != part.data() + part.size())
        throw std::invalid_argument("Input string was not in a correct format.");
    // from_chars accepts a minus sign, so "-1" gets this far as a valid number and needs its own
    // check.
    if (value < 0) throw std::out_of_range("Version's parameters must be greater than or equal to zero.");
    return value;
}

}  // namespace

JsonSerializer::Json CustomVersionConverter::Write(const std::optional<VersionNumber>& version) {
    if (!version) return JsonSerializer::Json(nullptr);
    const int build = version->Build() == VersionNumber::kMissing ? 0 : version->Build();
    return JsonSerializer::Json(TextFormat::Format("{0}.{1}.{2}", version->Major(), version->Minor(), build));
}

std::optional<VersionNumber> CustomVersionConverter::Read(const JsonSerializer::Json& json) {
    if (json.is_null()) return std::nullopt;
    if (!json.is_string()) {
        // Objects and arrays report an empty value, which keeps a large document out of the
        // message.
        const std::string value = json.is_primitive() ? json.dump() : std::string();
        throw JsonSerializationException(TextFormat::Format(
            "Unexpected token or value when parsing version. Token: {0}, Value: {1}", TokenName(json), value));
    }
    const std::string text = json.get<std::string>();
    std::vector<std::string> parts;
    std::size_t start = 0;
    // Empty parts are kept: "1..2" splits into "1", "" and "2", and ParsePart then refuses the
    // middle one instead of the text passing as 1.2.
    while (true) {
        const std::size_t dot = text.find('.', start);
        parts.push_back(text.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    try {
        switch (parts.size()) {
        case 1: return VersionNumber(ParsePart(parts[0]), 0);
        case 2: return VersionNumber(ParsePart(parts[0]), ParsePart(parts[1]));
        case 3: return VersionNumber(ParsePart(parts[0]), ParsePart(parts[1]), ParsePart(parts[2]));
        default: return std::nullopt;
        }
    } catch (const std::exception& e) {
        throw JsonSerializationException(TextFormat::Format("Error parsing version string: {0}", text) + " (" +
                                         e.what() + ")");
    }
}

}  // namespace Tarrow::Modules::InstallationInfo
