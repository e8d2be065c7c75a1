/*
 * Sets styled runs into lines in the constructor: the runs are cut into tokens, each token is
 * measured, and a loop gathers them into one current line that is closed at a break or a wrap.
 * Closed lines stack downwards through height_, which is also the total height. Align then adds
 * offsets to those positions in place, so it belongs after construction and once per layout. Spans
 * keep only the index of their run, so LinkAt needs the same runs the layout was built from.
 */
#include "engine/Text/TextLayout.h"

#include <algorithm>

#include "engine/Text/Font.h"

namespace Engine {

namespace {

// A piece of one run: spaces only, a word or part of one, or a line break, which has no text and
// keeps width 0.
struct Token {
    size_t Run;
    std::string Text;
    bool Space;
    bool Break;
    float Width = 0;
};

// Cuts at newlines, at changes between space and non-space, and at run ends: "ab  c\n" gives "ab",
// two spaces, "c" and a break. Only ' ' counts as a space, so a tab stays inside its word.
std::vector<Token> Split(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].Text;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                tokens.push_back({r, {}, false, true});
                ++i;
                continue;
            }
            const bool space = text[i] == ' ';
            size_t j = i;
            while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
            // A word split across runs (a bold letter inside it) still wraps as one word: see below.
            tokens.push_back({r, text.substr(i, j - i), space, false});
            i = j;
        }
    }
    return tokens;
}

}  // namespace

TextLayout::TextLayout(const std::vector<TextRun>& runs, const Font* font, float wrapWidth, float lineSpacing,
                       float emptySize) {
    auto widthOf = [&](const std::string& text, const TextRun& run) {
        return font ? font->Width(text, run.Bold, run.Italic, run.Size) : Font::FallbackWidth(text, run.Size);
    };
    auto lineHeight = [&](float size) {
        return font ? font->LineHeight(size) : Font::FallbackLineHeight(size);
    };
    auto ascentOf = [&](float size) { return font ? font->Ascent(size) : Font::FallbackAscent(size); };
    auto tokens = Split(runs);
    for (auto& token : tokens)
        if (!token.Break) token.Width = widthOf(token.Text, runs[token.Run]);

    TextLine line;
    // Closes the current line: trims, measures, stacks it under the earlier ones and starts a
    // fresh one.
    auto finish = [&] {
        // Loops because trailing spaces can reach over several spans: one that is all spaces is
        // dropped and the span before it is looked at next.
        while (!line.Spans.empty() && !line.Spans.back().Text.empty() &&
               line.Spans.back().Text.back() == ' ') {
            TextSpan& last = line.Spans.back();
            const size_t kept = last.Text.find_last_not_of(' ');
            last.Text = kept == std::string::npos ? std::string{} : last.Text.substr(0, kept + 1);
            const TextRun& run = runs[last.Run];
            // Measured afresh, because the old width was a sum that included the trimmed spaces.
            last.Width = widthOf(last.Text, run);
            if (last.Text.empty()) line.Spans.pop_back();
        }
        line.Width = line.Spans.empty() ? 0 : line.Spans.back().X + line.Spans.back().Width;
        float height = 0;
        float ascent = 0;
        for (const auto& span : line.Spans) {
            height = std::max(height, lineHeight(runs[span.Run].Size));
            ascent = std::max(ascent, ascentOf(runs[span.Run].Size));
        }
        // A blank line, or one that held only spaces, has no run to take a size from but must
        // still take up height.
        if (line.Spans.empty()) {
            height = lineHeight(emptySize);
            ascent = ascentOf(emptySize);
        }
        // With two lines of height 20 and a spacing of 1.5, the tops are 0 and 30 and height_ ends
        // at 60.
        line.Top = height_;
        line.Height = height * lineSpacing;
        line.Ascent = ascent;
        height_ += line.Height;
        width_ = std::max(width_, line.Width);
        lines_.push_back(std::move(line));
        line = TextLine{};
    };
    auto append = [&](const Token& token) {
        const float x = line.Spans.empty() ? 0 : line.Spans.back().X + line.Spans.back().Width;
        // Neighbouring tokens of one run merge, so a span is the longest stretch of a single style
        // on the line.
        if (!line.Spans.empty() && line.Spans.back().Run == token.Run) {
            TextSpan& last = line.Spans.back();
            last.Text += token.Text;
            last.Width += token.Width;
        } else {
            line.Spans.push_back({token.Run, token.Text, x, token.Width});
        }
    };

    float x = 0;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.Break) {
            finish();
            x = 0;
            continue;
        }
        // Spaces that open a line (an indent) are kept; the one a wrap breaks at ends the line before
        // and goes with its trailing spaces.
        if (token.Space) {
            append(token);
            x += token.Width;
            continue;
        }
        // The whole word, with any parts in following runs.
        float word = token.Width;
        // Looks ahead to the next space or break, so the wrap is decided for the word as a whole
        // and never at a style change inside it.
        size_t end = i + 1;
        while (end < tokens.size() && !tokens[end].Space && !tokens[end].Break) word += tokens[end++].Width;
        // At x 60 a word of 50 passes a width of 100 and moves down. Without x > 0, a word wider
        // than the wrap width would first leave an empty line above it.
        if (x > 0 && x + word > wrapWidth) {
            finish();
            x = 0;
        }
        for (size_t k = i; k < end; ++k) {
            append(tokens[k]);
            x += tokens[k].Width;
        }
        // The loop's own ++i then lands on end, the first token not yet placed.
        i = end - 1;
    }
    // Closes the last line even when it is empty, so there is at least one line and "a\n" gives
    // two.
    finish();
}

void TextLayout::Align(Ui::Vec2 box, Ui::TextAnchor alignment) {
    const float fx = Ui::AnchorFraction(alignment, 0);
    const float top = (box.y - height_) * Ui::AnchorFraction(alignment, 1);
    for (auto& line : lines_) {
        // A fraction of the free space: a line of 120 in a box of 200 moves by 40 at 0.5. A line
        // wider than the box gets a negative offset and overhangs.
        const float left = (box.x - line.Width) * fx;
        for (auto& span : line.Spans) span.X += left;
        line.Top += top;
    }
}

std::string TextLayout::LinkAt(Ui::Vec2 point, const std::vector<TextRun>& runs) const {
    for (const auto& line : lines_) {
        // Both edges count as inside, so a point on the border of two lines is tried on the upper
        // one first.
        if (point.y < line.Top || point.y > line.Top + line.Height) continue;
        for (const auto& span : line.Spans)
            if (point.x >= span.X && point.x <= span.X + span.Width && span.Run < runs.size())
                return runs[span.Run].Link;
    }
    return {};
}

}  // namespace Engine
