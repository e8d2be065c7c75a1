/*
 * Follows a badge in the world with a UI rectangle: the badge's position goes to the screen
 * through the main camera, then into the parent's local space.
 */
#include "ui_toolkit/Adjuster/AdjusterUndoButtonPositioner.h"

#include "engine/World.h"
#include "engine/World/Camera.h"

namespace Hearts::Common::AdjusterSystem {

void AdjusterUndoButtonPositioner::Awake() {
    SubscribeToBus();
    rectTransform_ = GetComponent<Engine::Ui::RectTransform>();
    if (Engine::Ui::RectTransform* rect = rectTransform_.Get()) parentRectTransform_ = rect->ParentRect();
}

void AdjusterUndoButtonPositioner::UpdateData() {
    Engine::Ui::RectTransform* rect = rectTransform_.Get();
    const Engine::Ui::RectTransform* parent = parentRectTransform_.Get();
    const Engine::Transform* badge = playerBadge.Get();
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    // If one of the four is missing, the button stays where it was.
    if (!rect || !parent || !badge || !camera) return;
    const Engine::Vector3 screen = camera->WorldToScreenPoint(badge->Position());
    Engine::Ui::Vec2 local;
    if (!parent->ScreenPointToLocalPoint({screen.x, screen.y}, local)) return;
    // Only the height follows the badge: a local y of 120 with offset (30, -10) gives (30, 110).
    rect->SetAnchoredPosition({offset.x, local.y + offset.y});
}

}  // namespace Hearts::Common::AdjusterSystem
