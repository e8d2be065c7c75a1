/*
 * Turns text into a JSON tree and back, and builds the reader's index of "$id" nodes. Parse
 * rewrites the legacy escapes before the parser sees them and reports the library's errors as
 * JsonSerializationException. In ObjectGraph mode a Reader indexes the whole tree first, so a
 * "$ref" can reach a node that comes later.
 */
#include "Tarrow/Serialization/JsonSerializer.h"

#include "platform/JsonText.h"

namespace Tarrow {

namespace {

// Older saves wrote BEL and NUL as \a and \0, which no JSON reader takes; turn them into \u escapes.
std::string ReplaceLegacyEscapes(std::string_view text) {
    std::string out;
    bool inString = false;
    bool changed = false;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (!inString) {
            if (c == '"') inString = true;
            out += c;
            continue;
        }
        if (c == '"') {
            inString = false;
            out += c;
        } else if (c == '\\' && i + 1 < text.size()) {
            // Takes both characters of an escape at once, so \" does not end the string and the a
            // after an escaped backslash stays as it is.
            const char next = text[++i];
            if (next == 'a' || next == '0') {
                out += next == 'a' ? "\\u0007" : "\\u0000";
                changed = true;
            } else {
                out += c;
                out += next;
            }
        } else {
            out += c;
        }
    }
    return changed ? out : std::string(text);
}

}  // namespace

JsonSerializer::Json JsonSerializer::Parse(std::string_view text) {
    try {
        return Platform::JsonText::Parse(ReplaceLegacyEscapes(text));
    } catch (const nlohmann::json::exception& error) {
        throw JsonSerializationException(std::string("Invalid JSON: ") + error.what());
    }
}

std::string JsonSerializer::Print(const Json& json, bool pretty) {
    // Indent -1 prints on one line; invalid UTF-8 becomes U+FFFD instead of throwing.
    return json.dump(pretty ? 2 : -1, ' ', true, Json::error_handler_t::replace);
}

JsonSerializer::Reader::Reader(Mode mode, const Json& root) : mode_(mode) {
    if (mode_ == Mode::ObjectGraph) IndexIds(root);
}

void JsonSerializer::Reader::IndexIds(const Json& json) {
    if (json.is_object()) {
        auto id = json.find("$id");
        // The first node with an id wins. The index points into the tree, so root must outlive the
        // Reader.
        if (id != json.end() && id->is_string()) nodesById_.emplace(id->get<std::string>(), &json);
        for (const auto& item : json) IndexIds(item);
    } else if (json.is_array()) {
        for (const auto& item : json) IndexIds(item);
    }
}

void JsonSerializer::Reader::Fail(std::string_view path, std::string_view problem) {
    throw JsonSerializationException("JSON error at " + std::string(path) + ": " + std::string(problem));
}

}  // namespace Tarrow
