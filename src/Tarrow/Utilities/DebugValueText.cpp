/*
 * Builds debug lines by turning a value into coloured text and wrapping it with its name. General
 * values pick their colour by the type they hold, while dates are unpacked and rearranged first
 * and are written in white. Both ways end in Line, which sets the shared layout.
 */
#include "Tarrow/Utilities/DebugValueText.h"

#include "Tarrow/Time/ITimeProvider.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow {

std::string DebugValueText::Line(std::string_view name, const std::string& valueText) {
    return std::string(name) + ": <b>" + valueText + "</b>\n";
}

std::string DebugValueText::ToColoredString(const FormatArgument& value) {
    const auto& v = value.Get();
    // A null C string, an empty optional and nullptr all arrive as monostate, which keeps them
    // apart from an empty text.
    if (std::holds_alternative<std::monostate>(v)) return DebugColorHelper::Yellow("NULL");
    if (const auto* text = std::get_if<std::string>(&v); text && text->empty())
        return DebugColorHelper::Yellow("Empty");
    if (const auto* flag = std::get_if<bool>(&v))
        return *flag ? DebugColorHelper::Blue("True") : DebugColorHelper::Cyan("False");
    return DebugColorHelper::White(TextFormat::FormatValue(value, {}));
}

void DebugValueText::AppendValue(std::string& str, std::string_view name, const FormatArgument& value) {
    str += Line(name, ToColoredString(value));
}

std::string DebugValueText::DateText(std::int64_t packed) {
    // ISO text is "yyyy-MM-ddTHH:mm:ss.fffffff..."; the default form reorders its fields.
    const DateTime date = ITimeProvider::Unpack(packed);
    // Ticks past the last representable date are no date at all: show the stored number.
    if (date.Ticks() < 0 || date.Ticks() > DateTime::kMaxTicks) return std::to_string(packed);
    const std::string iso = date.ToIsoString();
    // Cuts fields by fixed position: "2024-03-05T14:07:09.0000000" becomes "03/05/2024 14:07:09",
    // and the fraction is dropped.
    return iso.substr(5, 2) + "/" + iso.substr(8, 2) + "/" + iso.substr(0, 4) + " " + iso.substr(11, 8);
}

void DebugValueText::AppendDate(std::string& str, std::string_view name, std::int64_t value) {
    str += Line(name, DebugColorHelper::White(DateText(value)));
}

}  // namespace Tarrow
