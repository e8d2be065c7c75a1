#pragma once
// Text helpers of the UI: time and number texts, rich-text markup and the value lines of debug pages.

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Utilities/Color.h"
#include "Tarrow/Utilities/FormatArgument.h"
#include "Tarrow/Utilities/ReflectedMembers.h"
#include "Tarrow/Utilities/StringHelper.h"
#include "ui_toolkit/FieldInfo.h"
#include "engine/GameObject.h"

namespace Engine {
class Component;
}
namespace Engine::Ui {
class RectTransform;
}

namespace UiToolkit {

using Tarrow::Color;
using Tarrow::OptionalText;

enum class StringComparison { Ordinal, OrdinalIgnoreCase };

class UiUtility {
public:
    // Scene. A missing object is null.
    // True when parent is a strict ancestor of child.
    static bool IsChild(const Engine::GameObject* parent, const Engine::GameObject* child);
    // True when parent is child itself or one of its ancestors.
    static bool IsParent(const Engine::GameObject* child, const Engine::GameObject* parent);

    // Time and numbers.
    static std::string SecondsToString(long long sec, std::string_view format);
    static std::string SecondsToStringFloat(float sec, std::string_view format);
    static std::string SecondsToFormat(double sec);
    static std::string Percent(float value);
    static std::string Replace(std::string_view source, std::string_view oldString,
                               std::string_view newString, StringComparison comp);
    static std::optional<std::string> StripJson(OptionalText text);
    static std::vector<int> GetIntIDs(int count);
    // The component's rectangle transform; none for a missing component or a plain transform.
    static Engine::Ui::RectTransform* RectTransform(const Engine::Component* mb);

    // Rich text.
    static std::string EncodeColor(const Color& c);
    static std::string ColoredText(OptionalText text, const Color& color);
    static std::string Hyperlink(std::string_view text, std::string_view link);
    static std::string HyperlinkUnderlined(std::string_view text, std::string_view link);
    static std::string Underline(std::string_view text);
    static std::string BoldText(std::string_view text);
    static std::string Bold(std::string_view text) { return BoldText(text); }
    static std::string ItalicText(std::string_view text);
    static std::string Italic(std::string_view text) { return ItalicText(text); }
    static std::string SizedText(std::string_view text, int size);
    static std::string SizedText(std::string_view text, float percent);
    static std::string Size(std::string_view text, float percent) { return SizedText(text, percent); }
    static std::optional<std::string> RemoveRichTags(OptionalText origin);
    static std::optional<std::string> ValidateText(OptionalText m);

    // Debug value lines: name, ": ", the value in bold and colour, line break.
    static std::string ToColoredString(const Tarrow::FormatArgument& value);
    // A field's value as reflection reads it (an empty any is none): a 64-bit integer from a field whose
    // name starts or ends with "date" (any case) is a packed date, written as one.
    static std::string ToColoredString(const std::any& value, FieldInfo field);
    static void AppendValue(std::string& str, std::string_view name, const Tarrow::FormatArgument& value);
    // The field's name and its value read from `container` through its reflected members; a field the
    // type does not list reads as none.
    template <class T>
    static void AppendValue(std::string& str, FieldInfo field, const T& container) {
        const auto* access = Tarrow::ReflectedMembers<T>::Registry().FindField(field.Name);
        AppendField(str, field, access ? access->Get(container) : std::any());
    }
    // The date of a packed 64-bit date value in the default date format ("MM/dd/yyyy HH:mm:ss").
    static void AppendDate(std::string& str, std::string_view name, std::int64_t value);
    static std::string DateText(std::int64_t packed);
    static void AppendBoolStatus(std::string& str, std::string_view name, bool value);
    static void AppendNonEmptyStr(std::string& str, std::string_view name, OptionalText value);

private:
    static void AppendField(std::string& str, FieldInfo field, const std::any& value);
};

}  // namespace UiToolkit
