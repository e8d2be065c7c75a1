/*
 * Turns text into ordered JSON values and back into JSON text, on top of nlohmann::json. Parse is
 * the one way in: ParseObject adds a check on the root and Pretty re-prints what it returns, so
 * the depth limit covers both. Quote works apart from the parser and escapes raw text by way of
 * UTF-16 units.
 */
#include "JsonText.h"

#include <stdexcept>

#include "Utf8.h"

namespace Platform {

nlohmann::ordered_json JsonText::Parse(std::string_view text) {
    // Printing and destroying a value recurse once per level, so a hostile document nested a hundred
    // thousand levels deep would overflow the stack; no record of ours comes near the limit.
    auto limitDepth = [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
        // The outermost container starts at depth 0, so a 257th nested one reports 256 and the
        // exception ends the parse there.
        if (depth >= kMaxDepth)
            throw nlohmann::json::parse_error::create(
                101, 0, "nested deeper than " + std::to_string(kMaxDepth) + " levels", nullptr);
        return true;
    };
    return nlohmann::ordered_json::parse(text, limitDepth);
}

nlohmann::ordered_json JsonText::ParseObject(std::string_view text) {
    nlohmann::ordered_json root;
    try {
        root = Parse(text);
    } catch (const nlohmann::json::exception& e) {
        // nlohmann's exceptions do not derive from std::runtime_error; converted here, bad syntax,
        // excess depth and a wrong root reach the caller as one type.
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    if (!root.is_object()) throw std::runtime_error("not a JSON object");
    return root;
}

std::string JsonText::Quote(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(text.size() + 2);
    out += '"';
    Utf8::ForEachUtf16Unit(text, [&](char16_t unit) {
        switch (unit) {
            case u'"':
                out += "\\\"";
                return;
            case u'\\':
                out += "\\\\";
                return;
            case u'\b':
                out += "\\b";
                return;
            case u'\f':
                out += "\\f";
                return;
            case u'\n':
                out += "\\n";
                return;
            case u'\r':
                out += "\\r";
                return;
            case u'\t':
                out += "\\t";
                return;
            default:
                break;
        }
        if (unit >= 0x20 && unit < 0x80) {
            out += static_cast<char>(unit);
            return;
        }
        out += "\\u";
        for (int shift = 12; shift >= 0; shift -= 4) out += kHex[unit >> shift & 0xF];
    });
    out += '"';
    return out;
}

std::string JsonText::Pretty(std::string_view text) {
    return Parse(text).dump(2);
}

}  // namespace Platform
