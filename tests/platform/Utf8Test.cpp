/*
 * Feeds a table of byte strings to Utf8::IsValid and Utf8::ToUtf16 and compares both results with
 * the row. Malformed input must still convert, with U+FFFD standing in for what could not be
 * decoded.
 */
#include "platform/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using Platform::Utf8;

namespace {

struct Case {
    const char* Name;
    std::string Text;
    bool Valid;
    std::u16string Units;
};

// GoogleTest finds this by argument-dependent lookup and shows the name instead of the struct's
// raw bytes.
void PrintTo(const Case& c, std::ostream* out) {
    *out << c.Name;
}

// Literals are split before "A" because a hex escape swallows any hex digit that follows it. The
// Nul row gives its length, 3, since a plain literal would end at the zero.
const Case kCases[] = {
    {"Ascii", "Hi!", true, u"Hi!"},
    {"TwoBytes", "\xC3\xA9", true, u"\u00E9"},
    {"ThreeBytes", "\xE2\x82\xAC", true, u"\u20AC"},
    {"FourBytesAsSurrogatePair", "\xF0\x9F\x98\x80", true, u"\xD83D\xDE00"},
    {"LargestCodePoint", "\xF4\x8F\xBF\xBF", true, u"\xDBFF\xDFFF"},
    {"ReplacementCharacterItself", "\xEF\xBF\xBD", true, u"\xFFFD"},
    {"Nul", std::string("a\0b", 3), true, std::u16string(u"a\0b", 3)},
    {"OverlongTwoBytes", "\xC0\x80", false, u"\xFFFD\xFFFD"},
    {"OverlongThreeBytes", "\xE0\x80\x80", false, u"\xFFFD\xFFFD\xFFFD"},
    {"Surrogate", "\xED\xA0\x80", false, u"\xFFFD\xFFFD\xFFFD"},
    {"AboveLargest", "\xF4\x90\x80\x80", false, u"\xFFFD\xFFFD\xFFFD\xFFFD"},
    {"CutOffSequenceIsOneReplacement",
     "\xF0\x9F\x98"
     "A",
     false,
     u"\xFFFD"
     "A"},
    {"CutOffAtEnd", "A\xE2\x82", false, u"A\xFFFD"},
    {"StrayContinuation",
     "\x80"
     "A",
     false,
     u"\xFFFD"
     "A"},
    {"ByteNeverUsed", "\xFF", false, u"\xFFFD"},
};

class Utf8Test : public ::testing::TestWithParam<Case> {};

TEST_P(Utf8Test, ValidityAndUtf16Units) {
    EXPECT_EQ(Utf8::IsValid(GetParam().Text), GetParam().Valid);
    EXPECT_EQ(Utf8::ToUtf16(GetParam().Text), GetParam().Units);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
