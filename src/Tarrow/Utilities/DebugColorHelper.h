/*
 * Pairs each colour constant of DebugColor with a method that hands the text and that constant to
 * RichText::ColoredText and returns the resulting string. The methods hold no state, and what a
 * missing text turns into is settled in ColoredText, not here.
 */
#pragma once
// Texts wrapped in the colour tag of a named debug colour.

#include <string>

#include "Tarrow/Utilities/DebugColor.h"
#include "Tarrow/Utilities/RichText.h"

namespace Tarrow {

class DebugColorHelper {
public:
    // DebugValueText uses this for dates and for values without a colour of their own.
    static std::string White(OptionalText text) { return RichText::ColoredText(text, DebugColor::White); }
    // DebugValueText marks missing and empty values with this one, so changing it changes how both
    // stand out.
    static std::string Yellow(OptionalText text) { return RichText::ColoredText(text, DebugColor::Yellow); }
    static std::string Green(OptionalText text) { return RichText::ColoredText(text, DebugColor::Green); }
    static std::string Red(OptionalText text) { return RichText::ColoredText(text, DebugColor::Red); }
    static std::string Cyan(OptionalText text) { return RichText::ColoredText(text, DebugColor::Cyan); }
    static std::string Gray(OptionalText text) { return RichText::ColoredText(text, DebugColor::Gray); }
    // Stands for a true flag in DebugValueText, with Cyan for false.
    static std::string Blue(OptionalText text) { return RichText::ColoredText(text, DebugColor::Blue); }
    static std::string YellowDark(OptionalText text) {
        return RichText::ColoredText(text, DebugColor::YellowDark);
    }
    static std::string GreenDark(OptionalText text) {
        return RichText::ColoredText(text, DebugColor::GreenDark);
    }
    static std::string RedDark(OptionalText text) { return RichText::ColoredText(text, DebugColor::RedDark); }
    static std::string CyanDark(OptionalText text) {
        return RichText::ColoredText(text, DebugColor::CyanDark);
    }
    static std::string Magenta(OptionalText text) { return RichText::ColoredText(text, DebugColor::Magenta); }
};

}  // namespace Tarrow
