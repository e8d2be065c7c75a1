/*
 * Derives a rectangle's height from its width and Aspect, which Reset can read off the rectangle.
 */
#include "ui_toolkit/Widgets/UiKeepAspect.h"

#include "engine/Ui/RectTransform.h"

namespace UiToolkit {

void UiKeepAspect::Reset() {
    const Engine::Ui::RectTransform* rect = GetComponent<Engine::Ui::RectTransform>();
    if (rect && rect->Height() > 0) Aspect = rect->Width() / rect->Height();
}

void UiKeepAspect::UpdateSize() {
    Engine::Ui::RectTransform* rect = GetComponent<Engine::Ui::RectTransform>();
    // Also keeps the division below from dividing by zero.
    if (!rect || Aspect <= 0) return;
    // Axis 1 is the height: a width of 300 with an Aspect of 1.5 gives 200.
    rect->SetSizeWithCurrentAnchors(1, rect->Width() / Aspect);
}

}  // namespace UiToolkit
