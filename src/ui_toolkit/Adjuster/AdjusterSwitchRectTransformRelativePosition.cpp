/*
 * Keeps a UI rectangle beside a hand of sprites. Each update measures the rectangle and the hand,
 * steps from the hand's centre to the point where the rectangle belongs, and turns that world
 * point into a shift of the anchored position through the main camera and the parent rectangle.
 * Start has to run before the pixel offset counts, since it finds the pixel-to-unit factor.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitchRectTransformRelativePosition.h"

#include <cmath>

#include "engine/World.h"
#include "engine/World/Camera.h"
#include "ui_toolkit/Screen/ScreenHelper.h"
#include "ui_toolkit/SpriteLayout/SpriteHorizontalLayout.h"

namespace Hearts::Common::AdjusterSystem {

void AdjusterSwitchRectTransformRelativePosition::Awake() {
    SubscribeToBus();
    rectTransform_ = GetComponent<Engine::Ui::RectTransform>();
    // The parent is taken once; a later change of parent is not followed.
    if (Engine::Ui::RectTransform* rect = rectTransform_.Get()) parentRectTransform_ = rect->ParentRect();
}

void AdjusterSwitchRectTransformRelativePosition::Start() {
    // The first run sees a modifier of 0; it is known only from here on.
    AdjusterSwitch::Start();
    ComputeCorners();
    const bool horizontal =
        dynamic_cast<UiToolkit::SpriteHorizontalLayout*>(spriteAxisLayout.Get()) != nullptr;
    PixelToUnitsModifier = UiToolkit::ScreenHelper::ConvertPixelsToUnits(GetWorld(), 1, !horizontal);
    // OriginalOffsetInUnits keeps this first value, while UpdateData works out OffsetInUnits again
    // from offsetPixels.
    OffsetInUnits = OriginalOffsetInUnits = offsetPixels * PixelToUnitsModifier;
    if (const UiToolkit::SpriteAxisLayout* layout = spriteAxisLayout.Get())
        handCentre_ = layout->GetCentrePointOfContentPivot();
}

void AdjusterSwitchRectTransformRelativePosition::ReadHand() {
    const UiToolkit::SpriteAxisLayout* layout = spriteAxisLayout.Get();
    if (!layout) return;
    const bool horizontal = dynamic_cast<const UiToolkit::SpriteHorizontalLayout*>(layout) != nullptr;
    const std::optional<float> size = horizontal ? layout->SpriteSize() : layout->SpriteNormalSize();
    if (!size) return;  // an empty hand keeps what was last measured
    const Engine::Vector3 scale = layout->SpriteScale();
    const bool vertical = attachmentPoint == Positions::Top || attachmentPoint == Positions::Bottom;
    // Half the hand's extent towards the rectangle: a size of 2 at scale 1.5 gives 1.5. Above or
    // below the hand the y scale counts, beside it the x scale.
    halfHandSize_ = *size * (vertical ? scale.y : scale.x) * 0.5f;
    handCentre_ = layout->GetCentrePointOfContentPivot();
}

void AdjusterSwitchRectTransformRelativePosition::UpdateData() {
    OffsetInUnits = offsetPixels * PixelToUnitsModifier;
    ComputeCorners();
    ReadHand();
    Engine::Ui::RectTransform* rect = rectTransform_.Get();
    const Engine::Ui::RectTransform* parent = parentRectTransform_.Get();
    const Engine::Camera* camera = Engine::Camera::Main(GetWorld());
    if (!rect || !parent || !camera || !spriteAxisLayout) return;
    const float d = halfHandSize_ + OffsetInUnits;
    Engine::Vector2 point = handCentre_;
    // The named side faces the hand, so Top puts the rectangle below it. With the hand's centre at
    // y 0, half hand 1.5, offset 0.2 and half height 0.5, the point is y -2.2; a centred pivot
    // then leaves the top edge at -1.7, which is 0.2 from the hand's edge.
    switch (attachmentPoint) {
        case Positions::Top:
            point.y -= d + halfSize_.y;
            break;
        case Positions::Bottom:
            point.y += d + halfSize_.y;
            break;
        case Positions::Left:
            point.x += d + halfSize_.x;
            break;
        case Positions::Right:
            point.x -= d + halfSize_.x;
            break;
    }
    const Engine::Vector3 screen = camera->WorldToScreenPoint({point.x, point.y, 0});
    Engine::Ui::Vec2 local;
    if (!parent->ScreenPointToLocalPoint({screen.x, screen.y}, local)) return;
    // The pivot's place in the parent is its anchored position plus the anchors' reference point.
    const Engine::Ui::Vec2 shift = local - rect->LocalPosition();
    // Moving by the difference works for any anchors: with local 30, local position 10 and
    // anchored position -5, the result is 15. Once in place the shift is 0, so repeated runs do
    // not drift.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + shift);
}

void AdjusterSwitchRectTransformRelativePosition::ComputeCorners() {
    const Engine::Ui::RectTransform* rect = rectTransform_.Get();
    if (!rect) return;
    corners_ = rect->WorldCorners();
    // fmod keeps the sign, so -90 stays -90 and becomes 270 on the next line.
    float angle = std::fmod(rect->RotationZ(), 360.0f);
    if (angle < 0) angle += 360;
    // A quarter turn makes the edge from corner 0 to corner 3 vertical; moving the last corner to
    // the front lines the pairs up with x and y again. A 4 by 2 rectangle turned by 90 degrees
    // gives the half size (1, 2).
    if (angle > 1) RotateArray(corners_, 1);
    halfSize_ = {std::fabs(corners_[3].x - corners_[0].x) / 2, std::fabs(corners_[1].y - corners_[0].y) / 2};
}

}  // namespace Hearts::Common::AdjusterSystem
