/*
 * Lays out, measures and hit-tests a text in its rectangle. EffectiveFontSize picks the size, Runs
 * splits the text at that size, and a TextLayout is built from the runs. Size queries go through
 * MeasureAt, which keeps recent results, while Layout builds an aligned layout afresh on each
 * call.
 */
#include "engine/Ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/Text/Font.h"
#include "engine/Text/RichText.h"
#include "engine/Ui/RectTransform.h"

namespace Engine::Ui {

void Text::SetAutoSize(bool enabled, float minSize, float maxSize) {
    Assign(autoSize_, enabled);
    // The minimum is settled first because the maximum is raised to it. Arguments 20 and 10 both
    // end as 10, and neither limit falls below 1.
    Assign(minSize_, std::max(1.0f, std::min(minSize, maxSize)));
    Assign(maxSize_, std::max(minSize_, maxSize));
}

std::vector<TextRun> Text::Runs(float size) const {
    auto runs = richText_ ? RichText::Parse(text_, size) : RichText::Plain(text_, size);
    if (bold_)
        for (auto& run : runs) run.Bold = true;
    return runs;
}

TextLayout Text::LayoutAt(float size, float wrapWidth) const {
    return TextLayout(Runs(size), font_, wrapWidth, lineSpacing_, size);
}

Text::Measure Text::MeasureAt(float size, float wrapWidth) const {
    // The key must hold everything that affects the measured size; a new input left out here would
    // return stale results.
    for (const auto& entry : measured_)
        if (entry.TextFont == font_ && entry.Size == size && entry.WrapWidth == wrapWidth &&
            entry.LineSpacing == lineSpacing_ && entry.Bold == bold_ && entry.RichText == richText_ &&
            entry.Text == text_)
            return entry.Result;
    const TextLayout layout = LayoutAt(size, wrapWidth);
    Measured& entry = measured_[nextMeasured_];
    // Wraps round, so a full cache overwrites its oldest entry.
    nextMeasured_ = (nextMeasured_ + 1) % measured_.size();
    entry = {text_, font_, size, wrapWidth, lineSpacing_, bold_, richText_, {layout.Width(), layout.Height()}};
    return entry.Result;
}

float Text::EffectiveFontSize() const {
    if (!autoSize_) return fontSize_;
    const RectTransform* rect = Rect();
    if (!rect) return maxSize_;
    const Vec2 box = rect->Size();
    // Tries whole steps downwards and takes the first that fits. Limits 10 and 20.5 test 20 to 11;
    // 10 is then returned without a test, even if it overflows.
    for (float size = std::floor(maxSize_); size > minSize_; size -= 1) {
        const Measure measure = MeasureAt(size, wrap_ ? box.x : TextLayout::kNoWrap);
        if (measure.Height <= box.y && measure.Width <= box.x) return size;
    }
    return minSize_;
}

TextLayout Text::Layout(std::vector<TextRun>* runs) const {
    const RectTransform* rect = Rect();
    const Vec2 box = rect ? rect->Size() : Vec2{};
    const float size = EffectiveFontSize();
    std::vector<TextRun> set = Runs(size);
    TextLayout layout(set, font_, wrap_ && rect ? box.x : TextLayout::kNoWrap, lineSpacing_, size);
    layout.Align(box, alignment_);
    // Handed over only after the layout has been built from them.
    if (runs) *runs = std::move(set);
    return layout;
}

float Text::TextBoundsWidth() const {
    return Layout().Width();
}

float Text::PreferredSize(int axis) const {
    // Width is measured unwrapped, but height wraps at the current width, so the width has to be
    // settled before the height is asked for.
    if (axis == 0) return MeasureAt(EffectiveFontSize(), TextLayout::kNoWrap).Width;
    const RectTransform* rect = Rect();
    return MeasureAt(EffectiveFontSize(), wrap_ && rect ? rect->Width() : TextLayout::kNoWrap).Height;
}

std::string Text::LinkAt(Vec2 screen) const {
    const RectTransform* rect = Rect();
    Vec2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(screen, local)) return {};
    const Ui::Rect box = rect->LocalRect();
    // Flips y to run down from the top: a box from -20 to 20 with local y 15 gives 5.
    const Vec2 fromTopLeft{local.x - box.x, box.y + box.height - local.y};
    std::vector<TextRun> runs;
    // Takes the runs of this very layout, so that the link lookup matches its text.
    const TextLayout layout = Layout(&runs);
    return layout.LinkAt(fromTopLeft, runs);
}

}  // namespace Engine::Ui
