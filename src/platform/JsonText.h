#pragma once
// JSON building blocks shared by the stores and configuration readers. Objects keep their members in
// document order (ordered_json): some records are ordered maps, and diagnostics re-print as stored.

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace Platform {

class JsonText {
public:
    static constexpr int kMaxDepth = 256;

    // Raises nlohmann::json::parse_error on malformed text and on nesting deeper than kMaxDepth.
    static nlohmann::ordered_json Parse(std::string_view text);
    // A document that must be an object: raises std::runtime_error ("not JSON: …", "not a JSON object").
    static nlohmann::ordered_json ParseObject(std::string_view text);

    // A JSON string literal, quotes included: \" \\ \b \f \n \r \t by name, every other control
    // character and everything above 127 as \u and four lower-case hex digits per UTF-16 unit. BEL and
    // NUL also go as \u0007 and \u0000, the only forms JSON readers accept. Ill-formed UTF-8 is written
    // as U+FFFD.
    static std::string Quote(std::string_view text);

    // The same JSON re-printed with nested values indented by two spaces; raises as Parse does.
    static std::string Pretty(std::string_view text);
};

}  // namespace Platform
