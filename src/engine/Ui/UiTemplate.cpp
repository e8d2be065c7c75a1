/*
 * Makes copies through the builder and places them by moving the pivot. InstantiateAt parents the
 * copy before placing it, because PlaceAt needs the canvas the rectangle is on.
 */
#include "engine/Ui/UiTemplate.h"

#include "engine/Ui/Canvas.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World/Camera.h"

namespace Engine::Ui {

GameObject& UiTemplate::Instantiate(World& world, GameObject* parent, int siblingIndex) const {
    GameObject& copy = builder_(world, parent);
    // Runs before the sibling index is set, since that index counts among the final parent's
    // children.
    if (copy.Parent() != parent) copy.SetParent(parent);
    if (siblingIndex >= 0) copy.SetSiblingIndex(siblingIndex);
    return copy;
}

GameObject& UiTemplate::InstantiateAt(World& world, GameObject* parent, Vector3 worldPosition) const {
    GameObject& copy = Instantiate(world, parent);
    if (auto* rect = copy.GetComponent<RectTransform>(); rect && rect->GetCanvas()) {
        rect->SetRotationZ(0);
        PlaceAt(*rect, worldPosition);
    }
    return copy;
}

void UiTemplate::PlaceAt(RectTransform& rect, Vector3 worldPosition) {
    const Canvas* canvas = rect.GetCanvas();
    if (!canvas) return;
    // Overlay world positions are screen pixels; through a camera, back to the screen first.
    Vec2 screen{worldPosition.x, worldPosition.y};
    if (const Engine::Camera* camera = canvas->RootCanvas().GetCamera();
        camera && canvas->RootCanvas().Mode() == RenderMode::ScreenSpaceCamera) {
        const Vector3 point = camera->WorldToScreenPoint(worldPosition);
        screen = {point.x, point.y};
    }
    const Vec2 wanted = canvas->RootCanvas().ScreenToCanvas(screen);
    const Vec2 now = rect.LocalToCanvas({0, 0});
    const RectTransform* parentRect = rect.ParentRect();
    // Both points are converted to the parent's space, so their difference is in the units of the
    // anchored position. Adding a difference leaves the anchors alone: a pivot at (10, 10) wanted
    // at (25, 5) moves by (15, -5).
    const Vec2 shift =
        parentRect ? parentRect->CanvasToLocal(wanted) - parentRect->CanvasToLocal(now) : wanted - now;
    rect.SetAnchoredPosition(rect.AnchoredPosition() + shift);
}

}  // namespace Engine::Ui
