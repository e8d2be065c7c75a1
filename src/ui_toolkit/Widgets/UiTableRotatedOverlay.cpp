/*
 * Lays a rectangle over its parent with sides swapped and a quarter turn, looking up both handles
 * when they are first needed.
 */
#include "ui_toolkit/Widgets/UiTableRotatedOverlay.h"

namespace UiToolkit {

void UiTableRotatedOverlay::Update() {
    if (!myTransform) myTransform = GetComponent<Engine::Ui::RectTransform>();
    if (!parent && myTransform) parent = myTransform->ParentRect();
    Engine::Ui::RectTransform* mine = myTransform.Get();
    const Engine::Ui::RectTransform* outer = parent.Get();
    if (!mine || !outer) return;
    mine->SetPivot({0.5f, 0.5f});
    mine->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const Engine::Ui::Vec2 size = outer->Size();
    // For a parent of 800 by 600 this is 600 by 800, which covers 800 by 600 once turned.
    mine->SetSizeDelta({size.y, size.x});
    mine->SetRotationZ(90);
}

}  // namespace UiToolkit
