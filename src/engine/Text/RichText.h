#pragma once
// Rich-text tags: <b>, <i>, <u>, <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N> and <size=N%> (of the size
// around it), <link=id> and <link="id">, each closed by </name> or left open to the end. <material...> and
// <quad...> are removed. Anything else that looks like a tag, or a tag with a bad value, stays as text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Text/TextRun.h"

namespace Engine {

class RichText {
public:
    static std::vector<TextRun> Parse(std::string_view text, float baseSize);
    // The whole text as one run, tags and all: labels that show what a player typed.
    static std::vector<TextRun> Plain(std::string_view text, float baseSize);
    // The text without its tags.
    static std::string Strip(std::string_view text);
};

}  // namespace Engine
