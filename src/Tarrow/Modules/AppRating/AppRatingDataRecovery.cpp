#include "Tarrow/Modules/AppRating/AppRatingDataRecovery.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "Tarrow/Data/DataCacheLite.h"
#include "platform/Utf8.h"

namespace Tarrow::Modules::AppRating {

namespace {

// The text after `"name"` and its colon, or none.
std::optional<std::string_view> ValueOf(std::string_view json, std::string_view name) {
    const std::string quoted = "\"" + std::string(name) + "\"";
    for (std::size_t at = json.find(quoted); at != std::string_view::npos; at = json.find(quoted, at + 1)) {
        std::size_t i = at + quoted.size();
        while (i < json.size() && (json[i] == ' ' || json[i] == '\t' || json[i] == '\n' || json[i] == '\r')) ++i;
        if (i >= json.size() || json[i] != ':') continue;
        ++i;
        while (i < json.size() && (json[i] == ' ' || json[i] == '\t' || json[i] == '\n' || json[i] == '\r')) ++i;
        return json.substr(i);
    }
    return std::nullopt;
}

template <class Int>
void ReadInt(std::string_view json, std::string_view name, Int& field) {
    const auto value = ValueOf(json, name);
    if (!value) return;
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), parsed);
    if (error != std::errc() || end == value->data()) return;
    // A number cut short by the end of the text is not known.
    if (end == value->data() + value->size()) return;
    if (parsed < std::numeric_limits<Int>::min() || parsed > std::numeric_limits<Int>::max()) return;
    field = static_cast<Int>(parsed);
}

void ReadBool(std::string_view json, std::string_view name, bool& field) {
    const auto value = ValueOf(json, name);
    if (!value) return;
    if (value->starts_with("true")) field = true;
    if (value->starts_with("false")) field = false;
}

void ReadText(std::string_view json, std::string_view name, std::optional<std::string>& field) {
    const auto value = ValueOf(json, name);
    if (!value || value->empty() || value->front() != '"') return;
    std::string text;
    for (std::size_t i = 1; i < value->size(); ++i) {
        const char c = (*value)[i];
        if (c == '"') {
            // Bytes that are no UTF-8 would make the new record unreadable in its turn.
            if (Platform::Utf8::IsValid(text)) field = std::move(text);
            return;
        }
        // Escapes are rare in a version text; one there leaves the field unread rather than guessed.
        if (c == '\\') return;
        text += c;
    }
}

}  // namespace

AppRatingModule::StoredData AppRatingDataRecovery::RecoverFromJson(std::string_view json) {
    AppRatingModule::StoredData data;
    ReadInt(json, "LaunchCount", data.LaunchCount);
    ReadInt(json, "EventCount", data.EventCount);
    ReadBool(json, "RateClicked", data.RateClicked);
    ReadBool(json, "DontShow", data.DontShow);
    ReadInt(json, "DateReminderPressed", data.DateReminderPressed);
    ReadInt(json, "DateFirstLaunched", data.DateFirstLaunched);
    ReadText(json, "AppVersion", data.AppVersion);
    return data;
}

AppRatingModule::StoredData AppRatingDataRecovery::Recover(std::string_view stored) {
    std::string json;
    try {
        json = DataCacheLite::DecodeBase64(stored);
    } catch (const std::exception&) {
        // Not Base64 at all: the entry may hold the JSON itself.
        json = std::string(stored);
    }
    return RecoverFromJson(json);
}

}  // namespace Tarrow::Modules::AppRating
