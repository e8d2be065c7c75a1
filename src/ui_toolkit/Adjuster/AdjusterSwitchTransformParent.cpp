/*
 * Hangs the target under one of two parents by orientation. A target with a rectangle can also be
 * stretched over its parent; any other is moved through its transform.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchTransformParent.h"

#include "engine/Ui/RectTransform.h"
#include "engine/World/Transform.h"
#include "ui_toolkit/Adjuster/AdjusterDataProvider.h"

namespace UiToolkit {

void AdjusterSwitchTransformParent::UpdateData() {
    Engine::GameObject* target = Target.Get();
    Engine::GameObject* landscape = InLandscape.Get();
    Engine::GameObject* portrait = InPortrait.Get();
    // Both parents must be set, even the one not needed now.
    if (!target || !landscape || !portrait) return;
    Engine::GameObject& parent = AdjusterDataProvider::IsLandscape() ? *landscape : *portrait;
    if (Engine::Ui::RectTransform* rect = target->GetComponent<Engine::Ui::RectTransform>()) {
        // Reparenting happens only on a real change, but the stretch below is repeated at every
        // update and so undoes later edits to the rectangle.
        if (target->Parent() != &parent) target->SetParent(&parent);
        if (FillParent) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        return;
    }
    if (target->Parent() != &parent)
        Engine::Transform::Of(*target).SetParent(&Engine::Transform::Of(parent), true);
}

}  // namespace UiToolkit
