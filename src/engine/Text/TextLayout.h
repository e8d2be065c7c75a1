#pragma once
// Runs of text set into lines: words wrap at a width (a word longer than the width gets a line of its own),
// "\n" always breaks, and the lines are aligned inside a box. Positions are from the box's top-left corner,
// y down, in canvas units.

#include <limits>
#include <string>
#include <vector>

#include "engine/Text/TextRun.h"
#include "engine/Ui/TextAnchor.h"
#include "engine/Ui/Vec2.h"

namespace Engine {

class Font;

struct TextSpan {
    size_t Run = 0;  // index into the runs laid out
    std::string Text;
    float X = 0;  // from the box's left
    float Width = 0;
};

struct TextLine {
    std::vector<TextSpan> Spans;
    float Top = 0;
    float Height = 0;
    float Ascent = 0;  // top to baseline
    float Width = 0;
};

class TextLayout {
public:
    static constexpr float kNoWrap = std::numeric_limits<float>::infinity();

    // lineSpacing multiplies each line's height; emptySize sizes a line with no text. Without a font the
    // fallback metrics measure.
    TextLayout(const std::vector<TextRun>& runs, const Font* font, float wrapWidth, float lineSpacing,
               float emptySize);

    // Places the lines in a box of this size by the alignment.
    void Align(Ui::Vec2 box, Ui::TextAnchor alignment);

    const std::vector<TextLine>& Lines() const { return lines_; }
    // The widest line and all lines together.
    float Width() const { return width_; }
    float Height() const { return height_; }
    // The link under a point (from the box's top-left, y down), or empty.
    std::string LinkAt(Ui::Vec2 point, const std::vector<TextRun>& runs) const;

private:
    std::vector<TextLine> lines_;
    float width_ = 0;
    float height_ = 0;
};

}  // namespace Engine
