// JSON text as the stores and configuration readers take it: the strict parser, the serializer's
// parser with its legacy escapes, re-printing, and quoting. Whatever parses must print to text that
// parses back to the same value; whatever is quoted must read back as a string, the text itself when
// it was UTF-8.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "Tarrow/Serialization/JsonSerializer.h"
#include "platform/JsonText.h"
#include "platform/Utf8.h"

namespace {

using Platform::JsonText;
using Tarrow::JsonSerializer;

void Require(bool condition) {
    if (!condition) std::abort();
}

void StrictText(std::string_view text) {
    nlohmann::ordered_json json;
    try {
        json = JsonText::Parse(text);
    } catch (const nlohmann::json::exception&) {
        return;
    }
    Require(JsonText::Parse(JsonText::Pretty(text)) == json);
    Require(JsonText::Parse(json.dump()) == json);
}

void SerializerText(std::string_view text) {
    JsonSerializer::Json json;
    try {
        json = JsonSerializer::Parse(text);
    } catch (const Tarrow::JsonSerializationException&) {
        return;
    }
    for (bool pretty : {false, true}) {
        Require(JsonSerializer::Parse(JsonSerializer::Print(json, pretty)) == json);
    }
}

void QuotedText(std::string_view text) {
    const std::string quoted = JsonText::Quote(text);
    const auto json = JsonText::Parse(quoted);
    Require(json.is_string());
    if (Platform::Utf8::IsValid(text)) Require(json.get<std::string>() == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    switch (input.Reader(3)) {
        case 0:
            StrictText(input.Text());
            break;
        case 1:
            SerializerText(input.Text());
            break;
        default:
            QuotedText(input.Text());
            break;
    }
    return 0;
}
