/*
 * Builds UI strings and answers a few scene queries, keeping no state between calls. The markup
 * helpers wrap text in tags and insert it as given, without escaping. The Append functions turn a
 * value into coloured text, format it through Line and add it to the caller's string. Reflected
 * fields arrive as std::any: date-named 64-bit integers go to DateText, and other values pass
 * through FromAny to the general formatter.
 */
#include "UiUtility.h"

#include <cmath>

#include "Tarrow/Time/ITimeProvider.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/DebugValueText.h"
#include "Tarrow/Utilities/RichText.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/Component.h"
#include "engine/Ui/RectTransform.h"

namespace UiToolkit {

using Tarrow::DebugColorHelper;
using Tarrow::StringHelper;
using Tarrow::TextFormat;

namespace {

std::string Line(std::string_view name, const std::string& valueText) {
    return Tarrow::DebugValueText::Line(name, valueText);
}

}  // namespace

bool UiUtility::IsChild(const Engine::GameObject* parent, const Engine::GameObject* child) {
    // IsParent counts an object as its own parent, so equality is ruled out here. Note that the
    // two functions take their arguments in opposite order.
    if (!parent || !child || parent == child) return false;
    return IsParent(child, parent);
}

bool UiUtility::IsParent(const Engine::GameObject* child, const Engine::GameObject* parent) {
    if (!parent) return false;
    // Climbs from the child itself to the root; a null child skips the loop and gives false.
    for (const Engine::GameObject* object = child; object; object = object->Parent())
        if (object == parent) return true;
    return false;
}

std::string UiUtility::SecondsToString(long long sec, std::string_view format) {
    if (sec < 0) return "0";
    long long hours = (sec / 3600) % 24;  // hours within the day; whole days are not shown
    long long minutes = (sec / 60) % 60;
    long long seconds = sec % 60;
    std::string out;
    // The test uses the wrapped hour, so 86400 seconds shows only zero minutes and seconds, while
    // 90061 shows 1, 1 and 1.
    if (hours != 0) out = TextFormat::FormatNumber(static_cast<double>(hours), format) + ":";
    out += TextFormat::FormatNumber(static_cast<double>(minutes), format) + ":" +
           TextFormat::FormatNumber(static_cast<double>(seconds), format);
    return out;
}

std::string UiUtility::SecondsToStringFloat(float sec, std::string_view format) {
    // Rounding up keeps a countdown from showing zero early: 0.2 seconds reads as 1. Values above
    // -1 and below 0 round to zero and so miss the negative case of SecondsToString.
    return SecondsToString(static_cast<long long>(std::ceil(sec)), format);
}

std::string UiUtility::SecondsToFormat(double sec) {
    if (sec < 0) return "0";
    // Rounds to whole milliseconds before splitting, so a carry reaches the higher units: 59.9996
    // becomes 60000 ms and reads as one minute, not as 59 seconds and 1000 ms.
    auto totalMs = static_cast<long long>(std::llround(sec * 1000.0));
    long long hours = (totalMs / 3600000) % 24;
    long long minutes = (totalMs / 60000) % 60;
    long long seconds = (totalMs / 1000) % 60;
    long long ms = totalMs % 1000;
    std::string out;
    if (hours != 0) out = TextFormat::Format("{0:00}:", hours);
    return out + TextFormat::Format("{0:00}:{1:00}:{2:0000}", minutes, seconds, ms);
}

std::string UiUtility::Percent(float value) {
    float scaled = value * 100.0f;
    // In the default rounding mode halves go to the even number: 0.125 gives 12% and 0.375 gives
    // 38%.
    return std::to_string(static_cast<long long>(std::nearbyint(scaled))) + "%";
}

std::string UiUtility::Replace(std::string_view source, std::string_view oldString,
                               std::string_view newString, StringComparison comp) {
    // An empty search text would match at position 0 and put newString in front of the source.
    if (oldString.empty()) return std::string(source);
    size_t at = comp == StringComparison::Ordinal ? source.find(oldString)
                                                  : StringHelper::FindIgnoreCase(source, oldString);
    if (at == std::string_view::npos) return std::string(source);
    // Replaces the first match only: "aXbX" with X turned into - gives "a-bX". The tail is cut by
    // oldString's length, so a case-insensitive match has to be equally long.
    return std::string(source.substr(0, at)) + std::string(newString) +
           std::string(source.substr(at + oldString.size()));
}

std::optional<std::string> UiUtility::StripJson(OptionalText text) {
    if (!text) return std::nullopt;
    std::string out;
    // Quotes are not tracked, so spaces inside string values go too; tabs stay.
    for (char c : *text)
        if (c != ' ' && c != '\n' && c != '\r') out += c;
    return out;
}

// Gives 0 to count - 1; a zero or negative count gives an empty list.
std::vector<int> UiUtility::GetIntIDs(int count) {
    std::vector<int> ids;
    for (int i = 0; i < count; ++i) ids.push_back(i);
    return ids;
}

std::string UiUtility::EncodeColor(const Color& c) {
    return Tarrow::RichText::EncodeColor(c);
}

std::string UiUtility::ColoredText(OptionalText text, const Color& color) {
    return Tarrow::RichText::ColoredText(text, color);
}

std::string UiUtility::Hyperlink(std::string_view text, std::string_view link) {
    return "<link=" + std::string(link) + ">" + std::string(text) + "</link>";
}

std::string UiUtility::HyperlinkUnderlined(std::string_view text, std::string_view link) {
    return "<link=\"" + std::string(link) + "\">" + Underline(text) + "</link>";
}

std::string UiUtility::Underline(std::string_view text) {
    return "<u>" + std::string(text) + "</u>";
}
std::string UiUtility::BoldText(std::string_view text) {
    return "<b>" + std::string(text) + "</b>";
}
std::string UiUtility::ItalicText(std::string_view text) {
    return "<i>" + std::string(text) + "</i>";
}

// The argument's type picks the overload: 1 writes a size of 1, 1.0f writes 100%. A double is
// ambiguous and does not compile.
std::string UiUtility::SizedText(std::string_view text, int size) {
    return "<size=" + std::to_string(size) + ">" + std::string(text) + "</size>";
}

std::string UiUtility::SizedText(std::string_view text, float percent) {
    // Takes a fraction, so 0.5f becomes 50%.
    auto whole = static_cast<long long>(std::nearbyint(percent * 100.0f));
    return "<size=" + std::to_string(whole) + "%>" + std::string(text) + "</size>";
}

std::optional<std::string> UiUtility::RemoveRichTags(OptionalText origin) {
    if (!origin) return std::nullopt;
    static constexpr std::pair<std::string_view, std::string_view> kReplacements[] = {
        {"</material>", "<material>"},
        {"</color>", "<color>"},
        {"</size>", "<size>"},
        {"</i>", "<i>"},
        {"</b>", "<b>"},
        {"<quad", "quad"},
    };
    std::string text(*origin);
    for (const auto& [from, to] : kReplacements) text = *StringHelper::ReplaceIgnoreCase(text, from, to);
    return text;
}

std::optional<std::string> UiUtility::ValidateText(OptionalText m) {
    auto text = RemoveRichTags(m);
    if (!text) return std::nullopt;
    text = StringHelper::PopSymbols(*text, ' ');
    text = StringHelper::PopSymbols(*text, '@');
    // Removes at most one leading space, after both PopSymbols passes.
    if (!text->empty() && text->front() == ' ') text->erase(0, 1);
    return text;
}

std::string UiUtility::ToColoredString(const Tarrow::FormatArgument& value) {
    return Tarrow::DebugValueText::ToColoredString(value);
}

void UiUtility::AppendValue(std::string& str, std::string_view name, const Tarrow::FormatArgument& value) {
    str += Line(name, ToColoredString(value));
}

void UiUtility::AppendBoolStatus(std::string& str, std::string_view name, bool value) {
    str += Line(name, value ? DebugColorHelper::Green("True") : DebugColorHelper::Red("False"));
}

void UiUtility::AppendNonEmptyStr(std::string& str, std::string_view name, OptionalText value) {
    // Null and empty get different words so that a debug page tells them apart. The null test has
    // to come first, as the later branches dereference value.
    std::string text = !value           ? DebugColorHelper::Red("NULL")
                       : value->empty() ? DebugColorHelper::Red("EMPTY")
                                        : DebugColorHelper::White(*value);
    str += Line(name, text);
}

namespace {

bool IsDateField(std::string_view name) {
    constexpr std::string_view date = "date";
    // Only the start or end of the name counts, so LastUpdate matches as well, while Validated
    // does not.
    return Tarrow::StringHelper::StartsWithIgnoreCase(std::string(name), std::string(date)) ||
           Tarrow::StringHelper::EndsWithIgnoreCase(std::string(name), std::string(date));
}

// What reflection hands over, as a format argument; a type it cannot show reads as its type's name.
Tarrow::FormatArgument FromAny(const std::any& value) {
    // any_cast matches the exact stored type and never converts, which is why the integer types
    // are listed one by one. A short or an enum, for example, falls through to the type name at
    // the end.
    if (!value.has_value()) return nullptr;
    if (const auto* v = std::any_cast<std::string>(&value)) return *v;
    if (const auto* v = std::any_cast<std::optional<std::string>>(&value)) return *v;
    if (const auto* v = std::any_cast<const char*>(&value)) return *v;
    if (const auto* v = std::any_cast<bool>(&value)) return *v;
    if (const auto* v = std::any_cast<int>(&value)) return *v;
    if (const auto* v = std::any_cast<long>(&value)) return *v;
    if (const auto* v = std::any_cast<long long>(&value)) return *v;
    if (const auto* v = std::any_cast<unsigned>(&value)) return *v;
    if (const auto* v = std::any_cast<unsigned long>(&value)) return *v;
    if (const auto* v = std::any_cast<unsigned long long>(&value)) return *v;
    if (const auto* v = std::any_cast<float>(&value)) return *v;
    if (const auto* v = std::any_cast<double>(&value)) return *v;
    return std::string(value.type().name());
}

std::optional<std::int64_t> Int64Of(const std::any& value) {
    if (const auto* v = std::any_cast<std::int64_t>(&value)) return *v;
    // Whether int64_t is long or long long depends on the platform; the second cast covers long
    // long where the two differ.
    if (const auto* v = std::any_cast<long long>(&value)) return static_cast<std::int64_t>(*v);
    return std::nullopt;
}

}  // namespace

Engine::Ui::RectTransform* UiUtility::RectTransform(const Engine::Component* mb) {
    return mb ? mb->GetComponent<Engine::Ui::RectTransform>() : nullptr;
}

std::string UiUtility::DateText(std::int64_t packed) {
    return Tarrow::DebugValueText::DateText(packed);
}

std::string UiUtility::ToColoredString(const std::any& value, FieldInfo field) {
    // Has to run before FromAny, which would pass the packed date on as a plain number. A 32-bit
    // int in a date-named field is not treated as a date.
    if (const auto packed = Int64Of(value); packed && IsDateField(field.Name))
        return DebugColorHelper::White(DateText(*packed));
    return ToColoredString(FromAny(value));
}

// The AppendValue template in the header ends here, with an empty any for a field that its lookup
// did not find.
void UiUtility::AppendField(std::string& str, FieldInfo field, const std::any& value) {
    str += Line(field.Name, ToColoredString(value, field));
}

void UiUtility::AppendDate(std::string& str, std::string_view name, std::int64_t value) {
    str += Line(name, DebugColorHelper::White(DateText(value)));
}

}  // namespace UiToolkit
