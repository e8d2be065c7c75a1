#include "engine/Text/TextLayout.h"

#include <algorithm>

#include "engine/Text/Font.h"

namespace Engine {

namespace {

struct Piece {
    size_t Run;
    std::string Text;
    bool Space;
    bool Break;
    float Width = 0;
};

std::vector<Piece> Split(const std::vector<TextRun>& runs) {
    std::vector<Piece> pieces;
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& text = runs[r].Text;
        size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '\n') {
                pieces.push_back({r, {}, false, true});
                ++i;
                continue;
            }
            const bool space = text[i] == ' ';
            size_t j = i;
            while (j < text.size() && text[j] != '\n' && (text[j] == ' ') == space) ++j;
            // A word split across runs stays one word for wrapping: it is glued to the previous piece.
            pieces.push_back({r, text.substr(i, j - i), space, false});
            i = j;
        }
    }
    return pieces;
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
    auto pieces = Split(runs);
    for (auto& piece : pieces)
        if (!piece.Break) piece.Width = widthOf(piece.Text, runs[piece.Run]);

    TextLine line;
    auto finish = [&] {
        while (!line.Spans.empty() && !line.Spans.back().Text.empty() &&
               line.Spans.back().Text.back() == ' ') {
            TextSpan& last = line.Spans.back();
            const size_t kept = last.Text.find_last_not_of(' ');
            last.Text = kept == std::string::npos ? std::string{} : last.Text.substr(0, kept + 1);
            const TextRun& run = runs[last.Run];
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
        if (line.Spans.empty()) {
            height = lineHeight(emptySize);
            ascent = ascentOf(emptySize);
        }
        line.Top = height_;
        line.Height = height * lineSpacing;
        line.Ascent = ascent;
        height_ += line.Height;
        width_ = std::max(width_, line.Width);
        lines_.push_back(std::move(line));
        line = TextLine{};
    };
    auto append = [&](const Piece& piece) {
        const float x = line.Spans.empty() ? 0 : line.Spans.back().X + line.Spans.back().Width;
        if (!line.Spans.empty() && line.Spans.back().Run == piece.Run) {
            TextSpan& last = line.Spans.back();
            last.Text += piece.Text;
            last.Width += piece.Width;
        } else {
            line.Spans.push_back({piece.Run, piece.Text, x, piece.Width});
        }
    };

    float x = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        if (piece.Break) {
            finish();
            x = 0;
            continue;
        }
        if (piece.Space) {
            if (x > 0 || !line.Spans.empty()) {
                append(piece);
                x += piece.Width;
            }
            continue;
        }
        // The whole word, with any parts in following runs.
        float word = piece.Width;
        size_t end = i + 1;
        while (end < pieces.size() && !pieces[end].Space && !pieces[end].Break) word += pieces[end++].Width;
        if (x > 0 && x + word > wrapWidth) {
            finish();
            x = 0;
        }
        for (size_t k = i; k < end; ++k) {
            append(pieces[k]);
            x += pieces[k].Width;
        }
        i = end - 1;
    }
    finish();
}

void TextLayout::Align(Ui::Vec2 box, Ui::TextAnchor alignment) {
    const float fx = Ui::AnchorFraction(alignment, 0);
    const float top = (box.y - height_) * Ui::AnchorFraction(alignment, 1);
    for (auto& line : lines_) {
        const float left = (box.x - line.Width) * fx;
        for (auto& span : line.Spans) span.X += left;
        line.Top += top;
    }
}

std::string TextLayout::LinkAt(Ui::Vec2 point, const std::vector<TextRun>& runs) const {
    for (const auto& line : lines_) {
        if (point.y < line.Top || point.y > line.Top + line.Height) continue;
        for (const auto& span : line.Spans)
            if (point.x >= span.X && point.x <= span.X + span.Width && span.Run < runs.size())
                return runs[span.Run].Link;
    }
    return {};
}

}  // namespace Engine
