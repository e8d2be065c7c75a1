#pragma once
// The rich-text colour tag, needed by the library's own status texts and the UI helpers alike.

#include <string>
#include <string_view>

#include "Tarrow/Utilities/Color.h"
#include "Tarrow/Utilities/StringHelper.h"

namespace Tarrow {

class RichText {
public:
    // "#" and the eight hex digits RRGGBBAA.
    static std::string EncodeColor(const Color& c);
    // "<color=#RRGGBBAA>text</color>"; a missing text counts as empty.
    static std::string ColoredText(OptionalText text, const Color& color);
    static std::string Bold(std::string_view text) { return "<b>" + std::string(text) + "</b>"; }
};

}  // namespace Tarrow
