#pragma once
// A label: text in a font at a size and colour, aligned in its rectangle, wrapping at its width unless told
// not to. Rich-text tags apply unless switched off for the label (text a player typed shows as typed).
// Auto-size picks the largest whole size between a minimum and a maximum at which the text fits. Layout
// reads its unwrapped width and its height wrapped at the current width; those measures are kept until
// something they depend on changes, since layout asks for them every frame.

#include <array>
#include <string>
#include <vector>

#include "engine/Text/TextLayout.h"
#include "engine/Text/TextRun.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/LayoutSource.h"
#include "engine/Ui/TextAnchor.h"

namespace Engine {
class Font;
}

namespace Engine::Ui {

class Text : public Graphic, public LayoutSource {
    ENGINE_TYPE_NAME("Engine.Ui.Text")

public:
    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { Assign(text_, std::move(text)); }
    // Fonts are assets that outlive the labels using them.
    void SetFont(const Font* font) { Assign(font_, font); }
    const Font* GetFont() const { return font_; }
    float FontSize() const { return fontSize_; }
    void SetFontSize(float size) { Assign(fontSize_, size > 0 ? size : fontSize_); }
    bool Bold() const { return bold_; }
    void SetBold(bool bold) { Assign(bold_, bold); }
    TextAnchor Alignment() const { return alignment_; }
    void SetAlignment(TextAnchor alignment) { Assign(alignment_, alignment); }
    bool RichTextEnabled() const { return richText_; }
    void SetRichTextEnabled(bool enabled) { Assign(richText_, enabled); }
    bool Wrap() const { return wrap_; }
    void SetWrap(bool wrap) { Assign(wrap_, wrap); }
    float LineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { Assign(lineSpacing_, spacing > 0 ? spacing : lineSpacing_); }
    void SetAutoSize(bool enabled, float minSize = 10, float maxSize = 40);
    bool AutoSize() const { return autoSize_; }
    float MinAutoSize() const { return minSize_; }
    float MaxAutoSize() const { return maxSize_; }

    // The size the text is set at: the font size, or the auto-sized one.
    float EffectiveFontSize() const;
    std::vector<TextRun> Runs(float size) const;
    // Laid out and aligned in the rectangle at the effective size; `runs`, when given, receives the runs
    // it set (what the layout's spans index).
    TextLayout Layout(std::vector<TextRun>* runs = nullptr) const;
    // The width of the widest line as set in the rectangle.
    float TextBoundsWidth() const;
    float PreferredSize(int axis) const override;

    // The link under a screen pixel, or empty.
    std::string LinkAt(Vec2 screen) const;

private:
    struct Measure {
        float Width = 0;
        float Height = 0;
    };
    // One measured setting of the text: what the size depends on, and the size.
    struct Measured {
        std::string Text;
        const Font* TextFont = nullptr;
        float Size = 0;
        float WrapWidth = 0;
        float LineSpacing = 0;
        bool Bold = false;
        bool RichText = false;
        Measure Result;
    };

    TextLayout LayoutAt(float size, float wrapWidth) const;
    Measure MeasureAt(float size, float wrapWidth) const;

    std::string text_;
    const Font* font_ = nullptr;
    float fontSize_ = 14;
    bool bold_ = false;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool wrap_ = true;
    float lineSpacing_ = 1;
    bool autoSize_ = false;
    float minSize_ = 10;
    float maxSize_ = 40;
    // Layout asks for the unwrapped width and the wrapped height: two settings.
    mutable std::array<Measured, 2> measured_;
    mutable size_t nextMeasured_ = 0;
};

}  // namespace Engine::Ui
