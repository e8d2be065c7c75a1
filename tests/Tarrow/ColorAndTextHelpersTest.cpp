/*
 * Checks the helpers that turn colours into hex text and back, wrap text in colour tags, and
 * handle digits, numbers and optional strings. The calls are plain functions with fixed inputs, so
 * the tests share no state and can run in any order. The colour encoding is the common thread: the
 * eight digits ColorHelper gives for a colour are the ones RichText puts into its opening tag, and
 * the named debug colours use the same tag form. Much of the rest pins down the edges, such as
 * missing text, values out of range and characters that are no hex digits.
 */
#include <gtest/gtest.h>

#include "Tarrow/Utilities/ColorHelper.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/MathHelper.h"
#include "Tarrow/Utilities/RichText.h"
#include "Tarrow/Utilities/StringHelper.h"

using namespace Tarrow;

// A channel is scaled by 255 and a tie goes to the even neighbour: 0.5 becomes 127.5, then 128,
// which is 80 in hex.
TEST(ColorHelperTest, EncodingRoundsChannelsHalfToEven) {
    // Red sits in the top byte and alpha in the lowest. 0xFF8000FF is red FF, green 80, blue 00,
    // alpha FF; hex24 is the same text without the alpha digits.
    struct Case {
        Color color;
        std::uint32_t packed;
        std::string hex24, hex32;
    };
    const Case cases[] = {
        {{1, 0.5f, 0, 1}, 0xFF8000FF, "FF8000", "FF8000FF"},
        {{0, 0, 0, 0}, 0x00000000, "000000", "00000000"},
        {{0.5f, 0.5f, 0.5f, 1}, 0x808080FF, "808080", "808080FF"},
        {{1.0f / 255 * 1.5f, 0, 0, 1}, 0x020000FF, "020000", "020000FF"},  // 1.5 -> 2
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ColorHelper::ColorToInt(c.color), c.packed);
        EXPECT_EQ(ColorHelper::Encode(c.color), c.hex24);
        EXPECT_EQ(ColorHelper::EncodeColor32(c.color), c.hex32);
    }
    EXPECT_EQ(ColorHelper::EncodeAlpha(0.5f), "80");
    // Values above 1 are held at FF instead of spilling into a third digit.
    EXPECT_EQ(ColorHelper::EncodeAlpha(3.0f), "FF");
    EXPECT_EQ(RichText::EncodeColor({1, 0.5f, 0, 1}), "#FF8000FF");
    EXPECT_EQ(RichText::ColoredText("x", {1, 0.5f, 0, 1}), "<color=#FF8000FF>x</color>");
    // Missing text still gives a complete, empty pair of tags.
    EXPECT_EQ(RichText::ColoredText(std::nullopt, {1, 1, 1, 1}), "<color=#FFFFFFFF></color>");
}

TEST(ColorHelperTest, ParsingAndUnpacking) {
    // Alpha 0x80 is 128, so it comes back as 128/255 and not as exactly 0.5.
    EXPECT_EQ(ColorHelper::IntToColor(0xFF000080), (Color{1, 0, 0, 128.0f / 255}));
    EXPECT_EQ(ColorHelper::HexToColor(0x00FF00FF), (Color{0, 1, 0, 1}));
    // "z" is no hex digit and reads as 15, so "zz" is FF.
    EXPECT_EQ(ColorHelper::ParseColor24("zz0000", 0), (Color{1, 0, 0, 1}));
    // The second argument is the position of the first digit; 1 steps over the "#".
    EXPECT_EQ(ColorHelper::ParseColor("#00ff00", 1), (Color{0, 1, 0, 1}));
    EXPECT_EQ(ColorHelper::ParseColor32("0000FF80", 0), (Color{0, 0, 1, 128.0f / 255}));
    EXPECT_FLOAT_EQ(ColorHelper::ParseAlpha("#FF", 0), 1.0f);
    EXPECT_EQ(ColorHelper::SetAlpha({1, 1, 1, 1}, -2).A, 0.0f);
    // Three characters cannot supply the six digits, and the helper throws instead of filling in
    // the rest.
    EXPECT_THROW(ColorHelper::ParseColor("FFF", 0), std::out_of_range);
}

TEST(MathHelperTest, HexDigitsAndNumbers) {
    EXPECT_EQ(MathHelper::HexToDecimal('7'), 7);
    EXPECT_EQ(MathHelper::HexToDecimal('b'), 11);
    EXPECT_EQ(MathHelper::HexToDecimal('F'), 15);
    // A character past "F" reads as 15, and in the other direction 99 below is held at "F".
    EXPECT_EQ(MathHelper::HexToDecimal('g'), 15);
    EXPECT_EQ(MathHelper::DecimalToHexChar(9), '9');
    EXPECT_EQ(MathHelper::DecimalToHexChar(12), 'C');
    EXPECT_EQ(MathHelper::DecimalToHexChar(99), 'F');
    // Digits that do not fit are cut from the top: 0x1AB keeps its low byte AB, and the 24-bit
    // form drops the leading AB of 0xABCDEF01.
    EXPECT_EQ(MathHelper::DecimalToHex8(0x1AB), "AB");
    EXPECT_EQ(MathHelper::DecimalToHex24(0xABCDEF01), "CDEF01");
    EXPECT_EQ(MathHelper::DecimalToHex32(0x0000BEEF), "0000BEEF");
    // The 8-bit form begins with a space, while the 4-bit and 32-bit forms do not; code that
    // compares or joins these texts has to allow for that.
    EXPECT_EQ(MathHelper::IntToBinary(5, 8), " 00000101");
    EXPECT_EQ(MathHelper::IntToBinary(5, 4), "0101");
    EXPECT_EQ(MathHelper::IntToBinary(0x80000001u, 32), "10000000 00000000 00000000 00000001");
    // One byte short of 3 MB rounds down to 2.
    EXPECT_EQ(MathHelper::BytesToMBytes(3 * 1048576 - 1), 2);
    // Both results fit (value + 1) modulo count: 4 + 1 wraps to 0, and 3 + 1 gives 4.
    EXPECT_EQ(MathHelper::Repeat(4, 5), 0);
    EXPECT_EQ(MathHelper::Repeat(3, 5), 4);
}

TEST(StringHelperTest, CaseInsensitiveOperations) {
    EXPECT_TRUE(StringHelper::EqualsIgnoreCase("Hello", "hELLO"));
    EXPECT_FALSE(StringHelper::EqualsIgnoreCase("Hello", "Hell"));
    // Two missing texts are not equal, although two empty ones are.
    EXPECT_FALSE(StringHelper::EqualsIgnoreCase(std::nullopt, std::nullopt));
    EXPECT_TRUE(StringHelper::EqualsIgnoreCase("", ""));

    struct Replace {
        OptionalText text, a, b;
        std::optional<std::string> expected;
    };
    // Matches are taken from the left and do not overlap, so "aaa" with "AA" gives "b" and the
    // remaining "a". A missing or empty search text, or a missing replacement, leaves the input as
    // it is.
    const Replace replaces[] = {
        {"Dear {NAME}, {name}!", "{name}", "Ann", "Dear Ann, Ann!"},
        {"aaa", "AA", "b", "ba"},
        {"abc", std::nullopt, "x", "abc"},
        {"abc", "b", std::nullopt, "abc"},
        {"abc", "", "x", "abc"},
        {std::nullopt, "a", "b", std::nullopt},
    };
    for (const auto& r : replaces) EXPECT_EQ(StringHelper::ReplaceIgnoreCase(r.text, r.a, r.b), r.expected);

    EXPECT_TRUE(StringHelper::StartsWithIgnoreCase("MailTo:x", "mailto:"));
    EXPECT_FALSE(StringHelper::StartsWithIgnoreCase("ma", "mailto:"));
    EXPECT_TRUE(StringHelper::EndsWithIgnoreCase("photo.PNG", ".png"));
    EXPECT_FALSE(StringHelper::EndsWithIgnoreCase(std::nullopt, ".png"));
    EXPECT_TRUE(StringHelper::IsNullOrEmpty(std::nullopt));
    EXPECT_TRUE(StringHelper::IsNullOrEmpty(""));
    EXPECT_FALSE(StringHelper::IsNullOrEmpty(" "));
}

TEST(StringHelperTest, PopSymbolsCollapsesRuns) {
    // Each run shrinks to one symbol, and a single one is kept even at the ends: "@@x@" becomes
    // "@x@".
    EXPECT_EQ(StringHelper::PopSymbols("a  b   c", ' '), "a b c");
    EXPECT_EQ(StringHelper::PopSymbols("@@x@", '@'), "@x@");
    EXPECT_EQ(StringHelper::PopSymbols(" ", ' '), " ");
    EXPECT_EQ(StringHelper::PopSymbols(std::nullopt, ' '), std::nullopt);
}

TEST(DebugColorHelperTest, NamedColoursWrapTheirHexCode) {
    EXPECT_EQ(DebugColorHelper::Yellow("w"), "<color=#FFFF62FF>w</color>");
    EXPECT_EQ(DebugColorHelper::CyanDark("w"), "<color=#008B91FF>w</color>");
    EXPECT_EQ(DebugColorHelper::GreenDark(std::nullopt), "<color=#00961AFF></color>");
    EXPECT_EQ(DebugColorHelper::Magenta("m"), "<color=#FF00FFFF>m</color>");
    const std::pair<std::string (*)(OptionalText), std::string> all[] = {
        {DebugColorHelper::White, "FFFFFFFF"},      {DebugColorHelper::Green, "61FF72FF"},
        {DebugColorHelper::Red, "FF7862FF"},        {DebugColorHelper::Cyan, "6CFFFDFF"},
        {DebugColorHelper::Gray, "C3C3C3FF"},       {DebugColorHelper::Blue, "5698FFFF"},
        {DebugColorHelper::YellowDark, "7B7200FF"}, {DebugColorHelper::RedDark, "BA0801FF"},
    };
    for (const auto& [wrap, hex] : all) EXPECT_EQ(wrap("t"), "<color=#" + hex + ">t</color>");
}
