/*
 * Pins the exact texts that UiUtility makes for times, numbers, rich text and debug pages, and its
 * lookup of a component's RectTransform. Most tests compare plain results directly, while the
 * debug tests append lines to one string and compare the whole page, so order and line ends count
 * too. The packed date test also depends on Stamp's fields having been registered by name before
 * it runs.
 */
#include "ui_toolkit/UiUtility.h"

#include "Tarrow/Time/ITimeProvider.h"
#include "engine/ManualClock.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World.h"

#include <gtest/gtest.h>

using namespace UiToolkit;

TEST(UiUtilityTest, TimeTexts) {
    struct Case {
        long long seconds;
        std::string format, expected;
    };
    // The format applies to each part, so 3725 seconds, or 1 h 2 min 5 s, gives 01:02:05 with "00"
    // and 1:2:5 with "0". Hours appear only when they are not zero, and whole days are dropped:
    // 90000 seconds are 25 hours and show as 01:00:00, while a day and 61 seconds shows as 01:01.
    // A negative time is a bare 0 whatever the format.
    const Case cases[] = {
        {3725, "00", "01:02:05"}, {59, "00", "00:59"},  {90000, "00", "01:00:00"},   {-1, "00", "0"},
        {0, "00", "00:00"},       {3725, "0", "1:2:5"}, {86400 + 61, "00", "01:01"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiUtility::SecondsToString(c.seconds, c.format), c.expected) << c.seconds;
    // A started second counts as a full one, so 58.2 becomes 59.
    EXPECT_EQ(UiUtility::SecondsToStringFloat(58.2f, "00"), "00:59");
    // The last part is milliseconds padded to four digits: half a second is 500 and prints as
    // 0500.
    EXPECT_EQ(UiUtility::SecondsToFormat(65.5), "01:05:0500");
    EXPECT_EQ(UiUtility::SecondsToFormat(3600 + 0.25), "01:00:00:0250");
    EXPECT_EQ(UiUtility::SecondsToFormat(-0.5), "0");
}

TEST(UiUtilityTest, NumbersAndPlainTexts) {
    // Exact halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Rounding halves
    // up would give 13 for the first.
    EXPECT_EQ(UiUtility::Percent(0.125f), "12%");
    EXPECT_EQ(UiUtility::Percent(0.375f), "38%");
    EXPECT_EQ(UiUtility::Percent(1.0f), "100%");
    EXPECT_EQ(UiUtility::Replace("a-B-b", "b", "x", StringComparison::Ordinal), "a-B-x");
    // Only the first match is replaced. Ignoring case, that is the capital B, and the final b
    // stays.
    EXPECT_EQ(UiUtility::Replace("a-B-b", "b", "x", StringComparison::OrdinalIgnoreCase), "a-x-b");
    EXPECT_EQ(UiUtility::Replace("abc", "z", "x", StringComparison::Ordinal), "abc");
    // Whitespace goes everywhere, even inside string values, so "x y" comes out as "xy".
    EXPECT_EQ(UiUtility::StripJson("{ \"a\": 1,\r\n \"b\": \"x y\" }"), "{\"a\":1,\"b\":\"xy\"}");
    EXPECT_EQ(UiUtility::StripJson(""), "");
    EXPECT_EQ(UiUtility::StripJson(std::nullopt), std::nullopt);
    EXPECT_EQ(UiUtility::GetIntIDs(3), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(UiUtility::GetIntIDs(0).empty());
}

TEST(UiUtilityTest, RichTextMarkup) {
    // Colour channels are scaled to 255 and rounded, so 0.5 gives 127.5 and then 80 in hex. The
    // size texts depend on the argument's type: the integer 40 is written as it is, while a float
    // is a fraction shown in percent, with 0.125 giving 12%.
    const std::pair<std::string, std::string> cases[] = {
        {UiUtility::EncodeColor({1, 0.5f, 0, 1}), "#FF8000FF"},
        {UiUtility::ColoredText("x", {1, 0.5f, 0, 1}), "<color=#FF8000FF>x</color>"},
        {UiUtility::Hyperlink("Terms", "terms"), "<link=terms>Terms</link>"},
        {UiUtility::HyperlinkUnderlined("Terms", "terms"), "<link=\"terms\"><u>Terms</u></link>"},
        {UiUtility::Bold("b"), "<b>b</b>"},
        {UiUtility::Italic("i"), "<i>i</i>"},
        {UiUtility::SizedText("s", 40), "<size=40>s</size>"},
        {UiUtility::Size("s", 0.7f), "<size=70%>s</size>"},
        {UiUtility::SizedText("s", 0.125f), "<size=12%>s</size>"},
    };
    for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

TEST(UiUtilityTest, RichTagRemovalAndValidation) {
    // Tags are rewritten rather than cut out: a closing tag loses its slash and becomes lower
    // case, and opening tags such as the color one stay as they are.
    const std::pair<std::optional<std::string>, std::optional<std::string>> removals[] = {
        {"<b>Bold</B> <color=#FF0000FF>red</COLOR>", "<b>Bold<b> <color=#FF0000FF>red<color>"},
        {"<i>x</i><size=5>y</size><material=1>z</material>", "<i>x<i><size=5>y<size><material=1>z<material>"},
        {"<QUAD name=x>", "quad name=x>"},
        {std::nullopt, std::nullopt},
    };
    for (const auto& [origin, expected] : removals) EXPECT_EQ(UiUtility::RemoveRichTags(origin), expected);

    // Leading spaces go, and a run of spaces or of @ shrinks to one character. Text of nothing but
    // spaces becomes empty, while a missing text stays missing.
    EXPECT_EQ(UiUtility::ValidateText(" a  b@@c"), "a b@c");
    EXPECT_EQ(UiUtility::ValidateText("  "), "");
    EXPECT_EQ(UiUtility::ValidateText(std::nullopt), std::nullopt);
}

TEST(UiUtilityTest, DebugValueLines) {
    std::string page;
    // The kind of value picks the colour, so null, empty, true, false and ordinary values can be
    // told apart on the page.
    UiUtility::AppendValue(page, "Token", nullptr);
    UiUtility::AppendValue(page, "Name", "");
    UiUtility::AppendValue(page, "On", true);
    UiUtility::AppendValue(page, "Off", false);
    UiUtility::AppendValue(page, "Count", 12);
    // A status shows false in another colour than AppendValue does for a plain bool.
    UiUtility::AppendBoolStatus(page, "Ready", false);
    // A line is written even without a value, and a missing text reads NULL where an empty one
    // reads EMPTY.
    UiUtility::AppendNonEmptyStr(page, "Id", std::nullopt);
    UiUtility::AppendNonEmptyStr(page, "Id", "");
    UiUtility::AppendNonEmptyStr(page, "Id", "abc");
    EXPECT_EQ(page,
              "Token: <b><color=#FFFF62FF>NULL</color></b>\n"
              "Name: <b><color=#FFFF62FF>Empty</color></b>\n"
              "On: <b><color=#5698FFFF>True</color></b>\n"
              "Off: <b><color=#6CFFFDFF>False</color></b>\n"
              "Count: <b><color=#FFFFFFFF>12</color></b>\n"
              "Ready: <b><color=#FF7862FF>False</color></b>\n"
              "Id: <b><color=#FF7862FF>NULL</color></b>\n"
              "Id: <b><color=#FF7862FF>EMPTY</color></b>\n"
              "Id: <b><color=#FFFFFFFF>abc</color></b>\n");
}

namespace {

// A record whose fields a debug page lists by name.
struct Stamp {
    std::int64_t installDate = 0;
    std::int64_t DateOfFirstGame = 0;
    std::int64_t coins = 0;
    int lastDate = 0;  // 32 bits: not a packed date
    std::string label;
};

// The initializer is there for its side effect: it runs before main starts the tests, so the
// registry is filled by the time a field is looked up. The names must match those passed in
// FieldInfo below.
const bool registered = [] {
    Tarrow::ReflectedMembers<Stamp>::Registry()
        .Field("installDate", [](const Stamp& s) { return std::any(s.installDate); })
        .Field("DateOfFirstGame", [](const Stamp& s) { return std::any(s.DateOfFirstGame); })
        .Field("coins", [](const Stamp& s) { return std::any(s.coins); })
        .Field("lastDate", [](const Stamp& s) { return std::any(s.lastDate); })
        .Field("label", [](const Stamp& s) { return std::any(s.label); });
    return true;
}();

}  // namespace

TEST(UiUtilityTest, PackedDatesByFieldNameAndAppendDate) {
    const auto packed = Tarrow::ITimeProvider::Pack(Tarrow::DateTime::FromCivil(2024, 3, 9, 7, 5, 30,
                                                                                Tarrow::DateTimeKind::Utc));
    // Three fields share one packed value, so any difference in their output comes from the
    // field's name alone.
    const Stamp stamp{packed, packed, packed, 20240309, ""};
    std::string page;
    UiUtility::AppendValue(page, FieldInfo{"installDate"}, stamp);
    UiUtility::AppendValue(page, FieldInfo{"DateOfFirstGame"}, stamp);
    // Nothing in this name marks a date, so the packed number is printed raw.
    UiUtility::AppendValue(page, FieldInfo{"coins"}, stamp);
    UiUtility::AppendValue(page, FieldInfo{"lastDate"}, stamp);
    UiUtility::AppendValue(page, FieldInfo{"label"}, stamp);
    // A name that was never registered yields no value and prints as NULL instead of failing.
    UiUtility::AppendValue(page, FieldInfo{"unlisted"}, stamp);
    UiUtility::AppendDate(page, "When", packed);
    EXPECT_EQ(page,
              "installDate: <b><color=#FFFFFFFF>03/09/2024 07:05:30</color></b>\n"
              "DateOfFirstGame: <b><color=#FFFFFFFF>03/09/2024 07:05:30</color></b>\n"
              "coins: <b><color=#FFFFFFFF>" + std::to_string(packed) + "</color></b>\n"
              "lastDate: <b><color=#FFFFFFFF>20240309</color></b>\n"
              "label: <b><color=#FFFF62FF>Empty</color></b>\n"
              "unlisted: <b><color=#FFFF62FF>NULL</color></b>\n"
              "When: <b><color=#FFFFFFFF>03/09/2024 07:05:30</color></b>\n");
    // The missing value wins over a name that suggests a date. The bold tags seen above are not
    // part of this text.
    EXPECT_EQ(UiUtility::ToColoredString(std::any(), FieldInfo{"date"}), "<color=#FFFF62FF>NULL</color>");
    // Kind bits set and ticks past the last date: no date, the stored number.
    const std::int64_t bogus = static_cast<std::int64_t>(0x7FFFFFFFFFFFFFFFULL);
    EXPECT_EQ(UiUtility::DateText(bogus), std::to_string(bogus));
}

struct PlainBehaviour final : Engine::Component {
    ENGINE_TYPE_NAME("Tests.PlainBehaviour")
};

TEST(UiUtilityTest, RectTransformOfAComponent) {
    Engine::World world(std::make_unique<Engine::ManualClock>());
    auto& panel = world.CreateObject("Panel");
    auto& rect = panel.AddComponent<Engine::Ui::RectTransform>();
    auto& plain = world.CreateObject("Plain");
    const auto& behaviour = plain.AddComponent<PlainBehaviour>();
    EXPECT_EQ(UiUtility::RectTransform(&rect), &rect);
    // An object without a RectTransform gives null, so callers have to check the result.
    EXPECT_EQ(UiUtility::RectTransform(&behaviour), nullptr) << "a plain transform";
    EXPECT_EQ(UiUtility::RectTransform(nullptr), nullptr);
}
