/*
 * Builds the colour tag around a text, which goes in as it is, with no escaping of tags inside it.
 */
#include "RichText.h"

#include "Tarrow/Utilities/ColorHelper.h"

namespace Tarrow {

std::string RichText::EncodeColor(const Color& c) {
    return "#" + ColorHelper::Encode32(c);
}

std::string RichText::ColoredText(OptionalText text, const Color& color) {
    return "<color=" + EncodeColor(color) + ">" + std::string(text.value_or("")) + "</color>";
}

}  // namespace Tarrow
