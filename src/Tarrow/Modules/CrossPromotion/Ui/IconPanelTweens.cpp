/*
 * Sets or tweens a rectangle's scale and height for the cross-promotion panels. Each call skips a
 * null rectangle and asks the source for the tweener anew. Without one, the tweening calls apply
 * the end value directly and ignore the timing.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/IconPanelTweens.h"

#include "engine/Tween/Tweener.h"
#include "engine/Ui/RectTransform.h"

namespace Tarrow::Modules::CrossPromotion::Ui {

namespace {

// An unset source counts as having no tweener.
Engine::Tweener* From(const IconPanelTweens::Source& source) {
    return source ? source() : nullptr;
}

void Configure(Engine::TweenHandle handle, const IconPanelTweens::Timing& timing) {
    handle.SetEase(timing.ease).SetDelay(timing.delay).SetIgnoreTimeScale(timing.ignoreTimeScale);
}

}  // namespace

void IconPanelTweens::SetScale(const Source& source, Engine::Ui::RectTransform* rect, float scale) {
    if (!rect) return;
    if (auto* tweens = From(source)) tweens->Kill(*rect);
    rect->SetLocalScale({scale, scale});
}

// Doesn't stop tweens already running on the rectangle; a caller that reverses a movement calls
// SetScale first.
void IconPanelTweens::Scale(const Source& source, Engine::Ui::RectTransform* rect, float scale,
                            const Timing& timing) {
    if (!rect) return;
    auto* tweens = From(source);
    if (!tweens) {
        rect->SetLocalScale({scale, scale});
        return;
    }
    Configure(tweens->Scale(*rect, {scale, scale}, timing.duration), timing);
}

void IconPanelTweens::Height(const Source& source, Engine::Ui::RectTransform* rect, float height,
                             const Timing& timing) {
    if (!rect) return;
    auto* tweens = From(source);
    if (!tweens) {
        // Axis 1 is the vertical one.
        rect->SetSizeWithCurrentAnchors(1, height);
        return;
    }
    Configure(tweens->Height(*rect, height, timing.duration), timing);
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui
