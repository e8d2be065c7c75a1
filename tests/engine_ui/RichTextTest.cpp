/*
 * Checks the path from tagged text to measured lines: parsing into styled runs, wrapping those
 * runs, and a label that measures and finds links on top of both. Parser and layout results are
 * flattened into short strings so that a failing case shows the whole outcome. Label tests use a
 * real font on a canvas without a scaler, so units are pixels. The wrap tests at the end pass no
 * font and rely on fixed fallback widths, which makes their line breaks exact.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "engine/Text/Font.h"
#include "engine/Text/RichText.h"
#include "engine/Text/TextLayout.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"

using Engine::RichText;
using Engine::TextRun;
using namespace Engine::Ui;

namespace {

// Writes each run as its text followed by marks for what differs from plain, in a fixed order, so
// one string comparison covers the text, the styles and the run boundaries.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& run : runs) {
        out += "[" + run.Text;
        if (run.Bold) out += " b";
        if (run.Italic) out += " i";
        if (run.Underline) out += " u";
        // Only red and alpha are written, scaled to 0..255 and rounded, so 80 in hex comes out as
        // 128. A wrong green or blue would not show.
        if (run.HasColor)
            out += " c" + std::to_string(static_cast<int>(run.Color.r * 255 + 0.5f)) + "," +
                   std::to_string(static_cast<int>(run.Color.a * 255 + 0.5f));
        // 20 is the base size the tests parse with, so a size is written only where a tag changed
        // it.
        if (run.Size != 20) out += " s" + std::to_string(static_cast<int>(run.Size));
        if (!run.Link.empty()) out += " @" + run.Link;
        out += "]";
    }
    return out;
}

struct ParseCase {
    const char* text;
    const char* runs;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, Runs) {
    EXPECT_EQ(Describe(RichText::Parse(GetParam().text, 20)), GetParam().runs);
}

// A percentage applies to the enclosing size: 70% of the base 20 is 14, while 50% inside size 50
// is 25. Material and quad tags vanish without splitting the run, an unclosed tag lasts to the
// end, and a stray closing tag is dropped.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextParse,
    ::testing::Values(ParseCase{"plain", "[plain]"}, ParseCase{"a<b>b<i>c</i></b>d", "[a][b b][c b i][d]"},
                      ParseCase{"<u>under</u>", "[under u]"},
                      ParseCase{"<color=#FF000080>red</color>", "[red c255,128]"},
                      ParseCase{"<color=#0000FF>x</color>", "[x c0,255]"},
                      ParseCase{"<size=30>big</size><size=70%>small</size>", "[big s30][small s14]"},
                      ParseCase{"<size=50><size=50%>nested</size></size>", "[nested s25]"},
                      ParseCase{"<link=terms>Terms</link> and <link=\"privacy\">Privacy</link>",
                                "[Terms @terms][ and ][Privacy @privacy]"},
                      ParseCase{"<material=1>m</material><quad size=4 name=x/>q", "[mq]"},
                      ParseCase{"open <b>to the end", "[open ][to the end b]"},
                      ParseCase{"stray </b>close", "[stray close]"},
                      // Not ours or malformed: shown as written.
                      ParseCase{"<sprite=1> 2 < 3 <color=red>x</color>", "[<sprite=1> 2 < 3 <color=red>x]"},
                      ParseCase{"<size=-4>x", "[<size=-4>x]"}, ParseCase{"<b", "[<b]"}));

// Typed text has to survive with its tags visible, while Strip leaves just the readable
// characters.
TEST(RichTextPlain, KeepsTagsAsTypedAndStripRemovesThem) {
    EXPECT_EQ(Describe(RichText::Plain("<b>Bob</b>", 20)), "[<b>Bob</b>]");
    EXPECT_EQ(RichText::Strip("<color=#FFFFFF>Hi</color> <b>there</b>"), "Hi there");
}

class TextLabelTest : public UiFixture {
protected:
    // The members below are already built when this body runs. The label is centred on the screen,
    // so its 400 x 200 rectangle covers x 300 to 700 and y 400 to 600.
    TextLabelTest() {
        canvasObject.AddComponent<Canvas>().SetScreenSize({1000, 1000});
        label.SetFont(font.get());
        label.SetFontSize(20);
        rect.SetSizeDelta({400, 200});
    }

    std::unique_ptr<Engine::Font> font = Engine::Font::DejaVuSans();
    Engine::GameObject& canvasObject = World().CreateObject("Canvas");
    RectTransform& canvasRect = canvasObject.AddComponent<RectTransform>();
    Engine::GameObject& labelObject = World().CreateObject("Label", &canvasObject);
    RectTransform& rect = labelObject.AddComponent<RectTransform>();
    Text& label = labelObject.AddComponent<Text>();
};

TEST_F(TextLabelTest, MeasuresWithTheRealFontHeadless) {
    label.SetText("Hello");
    // Axis 0 is the preferred width and axis 1 the preferred height.
    const float width = label.PreferredSize(0);
    EXPECT_NEAR(width, font->Width("Hello", false, false, 20), 1e-3);
    // A loose range that catches a wrong scale, which the comparison with the same font could not
    // reveal.
    EXPECT_GT(width, 40);
    EXPECT_LT(width, 70);
    label.SetText("<b>Hello</b>");
    EXPECT_GT(label.PreferredSize(0), width);  // bold is wider
    EXPECT_NEAR(label.PreferredSize(1), font->LineHeight(20), 1e-3);
    EXPECT_TRUE(Failures().empty());
}

TEST_F(TextLabelTest, WrapsAtTheWidthAndAutoSizeFits) {
    label.SetText("one two three four five six seven eight nine ten");
    rect.SetSizeDelta({150, 200});
    const auto layout = label.Layout();
    ASSERT_GT(layout.Lines().size(), 2u);
    // The lines must respect the rectangle's width of 150, not the preferred width.
    for (const auto& line : layout.Lines()) EXPECT_LE(line.Width, 150);
    EXPECT_NEAR(label.PreferredSize(1), layout.Height(), 1e-3);

    rect.SetSizeDelta({150, 60});
    label.SetAutoSize(true, 8, 40);
    // Size 20 is too tall for a height of 60, so the fitted size has to fall between the minimum 8
    // and 20.
    const float size = label.EffectiveFontSize();
    EXPECT_LT(size, 20);
    EXPECT_GT(size, 8);
    EXPECT_LE(label.Layout().Height(), 60);
    // Fixing the font one unit above the fitted size must overflow, which shows that fitting did
    // not stop much too early.
    label.SetFontSize(size + 1);
    label.SetAutoSize(false);
    EXPECT_GT(label.Layout().Height(), 60);  // the largest size that fits
    label.SetAutoSize(true, 8, 40);
    label.SetText("Hi");
    // Short text fits at any size in the range, so the upper limit of 40 is what holds it.
    EXPECT_FLOAT_EQ(label.EffectiveFontSize(), 40);
}

// Layout asks every frame; a kept measure must follow every change it depends on.
TEST_F(TextLabelTest, KeptMeasuresFollowEveryChange) {
    label.SetText("one two three four five six");
    rect.SetSizeDelta({150, 200});
    const float wide = label.PreferredSize(0);
    const float tall = label.PreferredSize(1);
    // Asked again with nothing changed, the answer must stay the same.
    EXPECT_FLOAT_EQ(label.PreferredSize(0), wide);
    label.SetText("one two three four five six seven eight");
    // The preferred width is that of the unwrapped line, so it grows although the rectangle is
    // still 150 wide.
    EXPECT_GT(label.PreferredSize(0), wide);
    const float taller = label.PreferredSize(1);
    EXPECT_GT(taller, tall);
    rect.SetSizeDelta({400, 200});
    // Only the rectangle has changed here, and fewer wrapped lines must lower the height.
    EXPECT_LT(label.PreferredSize(1), taller) << "wrapped at the new width";
    label.SetBold(true);
    EXPECT_GT(label.PreferredSize(0), font->Width("one two three four five six seven eight", false, false, 20));
    label.SetFontSize(30);
    EXPECT_NEAR(label.PreferredSize(0), font->Width("one two three four five six seven eight", true, false, 30), 1e-3);
    label.SetLineSpacing(2);
    label.SetText("a");
    // One line at size 30 with spacing 2 takes twice the font's line height.
    EXPECT_NEAR(label.PreferredSize(1), 2 * font->LineHeight(30), 1e-3);
    label.SetFont(nullptr);
    // Without a font the width comes from the fallback metrics, so the measure kept from the real
    // font must not be returned.
    EXPECT_NEAR(label.PreferredSize(0), Engine::Font::FallbackWidth("a", 30), 1e-3);
}

TEST_F(TextLabelTest, LinkUnderAPointerAndTagsOffForTypedText) {
    label.SetText("Read <link=terms>Terms</link> or <link=\"privacy\">Privacy</link>");
    // Upper-left alignment makes the text start at x 300, so widths measured with the font can be
    // added to find each word.
    label.SetAlignment(TextAnchor::UpperLeft);
    // The label's top-left corner sits at (300, 600) on a 1000 x 1000 screen.
    const float before = font->Width("Read ", false, false, 20);
    const float terms = font->Width("Terms", false, false, 20);
    const float middle = font->Width(" or ", false, false, 20);
    // y 590 is 10 below the label's top and so inside the first line; x is the middle of "Terms".
    EXPECT_EQ(label.LinkAt({300 + before + terms / 2, 590}), "terms");
    // Five units past the start of "Privacy".
    EXPECT_EQ(label.LinkAt({300 + before + terms + middle + 5, 590}), "privacy");
    EXPECT_EQ(label.LinkAt({300 + before / 2, 590}), "");
    EXPECT_EQ(label.LinkAt({300 + before + terms / 2, 500}), "");  // below the line
    label.SetRichTextEnabled(false);
    // With tags off they are drawn as ordinary characters, and the same point no longer finds a
    // link.
    EXPECT_EQ(label.LinkAt({300 + before + terms / 2, 590}), "");
}

TEST(TextFallback, AFontThatCannotOpenIsLoggedOnceAndStillMeasures) {
    Platform::LogSink::Instance().SetEcho(false);
    // Capture starts before the font is made, so an error logged on construction would count as
    // well as one logged on first use.
    Platform::LogSink::Instance().StartCapture();
    Engine::Font missing("/nonexistent/font.ttf");
    EXPECT_GT(missing.Width("abc", false, false, 10), 0);
    // A second call with another style and size must measure without logging the error again.
    EXPECT_GT(missing.Width("abcd", true, false, 12), 0);
    int errors = 0;
    for (const auto& entry : Platform::LogSink::Instance().TakeCaptured())
        errors += entry.Level == Platform::LogLevel::Error;
    Platform::LogSink::Instance().StopCapture();
    EXPECT_EQ(errors, 1);
}

}  // namespace

namespace {

// Ends each span with a bar, so a word split over several runs shows its boundaries: "bb|cc|dd
// eee|".
std::vector<std::string> LineTexts(const Engine::TextLayout& layout) {
    std::vector<std::string> lines;
    for (const auto& line : layout.Lines()) {
        std::string text;
        for (const auto& span : line.Spans) text += span.Text + "|";
        lines.push_back(text);
    }
    return lines;
}

// Without a font the fallback metrics measure: 6 units a character at size 10.
TEST(TextLayoutWrap, WordsAcrossRunsWrapWholeAndBreaksAlwaysBreak) {
    // The width of 60 holds ten characters. "aaaa bbccdd" needs eleven, so the word moves down
    // whole although it spans three runs; "bbccdd eee" is exactly ten and still fits.
    const auto runs = RichText::Parse("aaaa bb<b>cc</b>dd eee\nf", 10);
    Engine::TextLayout layout(runs, nullptr, 60, 1, 10);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"aaaa|", "bb|cc|dd eee|", "f|"}));
    EXPECT_FLOAT_EQ(layout.Lines()[0].Width, 24);  // the space before the wrap is not counted
    EXPECT_FLOAT_EQ(layout.Width(), 60);
    layout.Align({100, 50}, TextAnchor::LowerRight);
    // The last line is one character wide: 100 - 6 = 94.
    EXPECT_FLOAT_EQ(layout.Lines()[2].Spans[0].X, 94);
    // Tops count down from the box's top edge, so lower alignment shifts the first line by the
    // height left over.
    EXPECT_FLOAT_EQ(layout.Lines()[0].Top, 50 - layout.Height());

    // With wrapping off, only the written line break remains.
    Engine::TextLayout single(runs, nullptr, Engine::TextLayout::kNoWrap, 1, 10);
    EXPECT_EQ(single.Lines().size(), 2u);
    Engine::TextLayout narrow(RichText::Parse("unbreakable", 10), nullptr, 12, 1, 10);
    EXPECT_EQ(LineTexts(narrow), (std::vector<std::string>{"unbreakable|"}));  // too long: its own line
}

// Indented lines (printed JSON) keep their indent; a line that wraps does not start with the space it
// broke at.
TEST(TextLayoutWrap, SpacesAfterALineBreakIndentAndAfterAWrapGo) {
    const auto runs = RichText::Parse("  {\n  \"a\": 1\n}\naaaa bbbb", 10);
    // A width of 50 holds eight characters: the indented middle line is exactly eight, or 48
    // units, while "aaaa bbbb" needs 54 and wraps.
    Engine::TextLayout layout(runs, nullptr, 50, 1, 10);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"  {|", "  \"a\": 1|", "}|", "aaaa|", "bbbb|"}));
    EXPECT_FLOAT_EQ(layout.Lines()[1].Width, 48);
    EXPECT_FLOAT_EQ(layout.Lines()[3].Width, 24);
}

}  // namespace
