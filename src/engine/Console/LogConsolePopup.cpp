/*
 * Shows the difference between two running totals, what has been received and what had been at the
 * last reset, and places the popup in one of two ways. Dragging moves the rect directly and stops
 * any glide; letting go records a start and a target, and Update then carries the rect between
 * them frame by frame. Showing the popup skips the glide. Visibility is held in the canvas group
 * alone, so hiding leaves the object's active flag as it is and the counters can still be written.
 */
#include "engine/Console/LogConsolePopup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Console/LogConsoleManager.h"
#include "engine/GameObject.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/World.h"

namespace Engine {

using Ui::Vec2;

Ui::RectTransform* LogConsolePopup::RectOf() const {
    return GetComponent<Ui::RectTransform>();
}

void LogConsolePopup::SetVisible(bool visible) {
    if (auto* group = Group.Get()) {
        group->SetAlpha(visible ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(visible);
        group->SetInteractable(visible);
    }
}

void LogConsolePopup::Show() {
    SetVisible(true);
    UpdatePosition(true);
}

void LogConsolePopup::Hide() {
    SetVisible(false);
}

bool LogConsolePopup::IsVisible() const {
    const auto* group = Group.Get();
    return group && group->Alpha() > 0 && group->BlocksRaycasts();
}

Vec2 LogConsolePopup::SnapTarget() const {
    const auto* rect = RectOf();
    const auto* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!rect || !canvas) return {};
    const float scale = canvas->ScaleFactor();
    const Vec2 screen = canvas->ScreenSize();
    Ui::Rect area = SafeArea ? SafeArea() : Ui::Rect{0, 0, screen.x, screen.y};
    // Written as a negation so that a NaN size falls back to the whole screen too, as an empty
    // area does.
    if (!(area.width > 0 && area.height > 0)) area = {0, 0, screen.x, screen.y};
    // The centre's room inside the safe area, in canvas units.
    const Vec2 half = rect->Size() / 2;
    const float left = area.x / scale + half.x + EdgeGap;
    // A popup too big for the area would put right below left, which std::clamp must not be given;
    // the range then shrinks to the left limit. With scale 2, an area 1080 pixels wide from 0 and
    // a popup 100 units wide, left is 58 and right is 482.
    const float right = std::max(left, (area.x + area.width) / scale - half.x - EdgeGap);
    const float bottom = area.y / scale + half.y + EdgeGap;
    const float top = std::max(bottom, (area.y + area.height) / scale - half.y - EdgeGap);
    Vec2 at = rect->AnchoredPosition();
    at.x = std::clamp(at.x, left, right);
    at.y = std::clamp(at.y, bottom, top);
    // After the clamp no distance is negative, and a popup dropped beyond an edge is at distance 0
    // from it, so it snaps there.
    const float toLeft = at.x - left, toRight = right - at.x, toBottom = at.y - bottom, toTop = top - at.y;
    const float nearest = std::min({toLeft, toRight, toBottom, toTop});
    // Exact comparison works because nearest is a copy of one of the four values. Ties go to left,
    // right, bottom, then top.
    if (nearest == toLeft)
        at.x = left;
    else if (nearest == toRight)
        at.x = right;
    else if (nearest == toBottom)
        at.y = bottom;
    else
        at.y = top;
    return at;
}

void LogConsolePopup::UpdatePosition(bool immediately) {
    auto* rect = RectOf();
    if (!rect) return;
    const Vec2 target = SnapTarget();
    if (immediately) {
        moving_ = false;
        rect->SetAnchoredPosition(target);
        return;
    }
    // The target is fixed here; a safe area that changes during the glide counts only at the next
    // call.
    moving_ = true;
    moveElapsed_ = 0;
    moveFrom_ = rect->AnchoredPosition();
    moveTo_ = target;
}

void LogConsolePopup::Update() {
    if (!moving_) return;
    auto* rect = RectOf();
    if (!rect) return;
    moveElapsed_ += GetWorld().GetTime().UnscaledDeltaTime();
    // Capped at 1 so that a long frame ends on the target and not past it. At 0.125 seconds t is
    // 0.5 and the popup has covered 0.75 of the way.
    const double t = std::min(1.0, moveElapsed_ / SnapSeconds);
    // Out-quadratic: fast from the finger, slow into the edge.
    const float eased = static_cast<float>(1 - (1 - t) * (1 - t));
    rect->SetAnchoredPosition(moveFrom_ + (moveTo_ - moveFrom_) * eased);
    if (t >= 1) moving_ = false;
}

void LogConsolePopup::ResetCounters() {
    // From what the manager holds now, not what the last frame handed over.
    if (const auto* manager = Manager.Get()) received_ = manager->ReceivedCounts();
    // Equal totals make the counters start afresh; without a manager the totals last handed over
    // serve as the base.
    base_ = received_;
    ShowCounts();
}

void LogConsolePopup::SetReceived(const LogConsoleCounts& received) {
    received_ = received;
    ShowCounts();
}

void LogConsolePopup::ShowCounts() {
    const LogConsoleCounts counts = Counts();
    if (auto* text = LogCountText.Get()) text->SetText(std::to_string(counts.Logs));
    if (auto* text = WarningCountText.Get()) text->SetText(std::to_string(counts.Warnings));
    if (auto* text = ErrorCountText.Get()) text->SetText(std::to_string(counts.Errors));
}

void LogConsolePopup::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    // Otherwise Update would keep pulling the popup back onto the old glide path under the finger.
    moving_ = false;
}

void LogConsolePopup::OnDrag(const PointerEventData& data) {
    auto* rect = RectOf();
    const auto* canvas = rect ? rect->GetCanvas() : nullptr;
    if (!rect || !canvas) return;
    // Pointer pixels run downwards, canvas units upwards.
    const float scale = canvas->ScaleFactor();
    // At scale 2 a pointer step of (10, 6) pixels moves the popup by (5, -3) units. Nothing limits
    // it to the safe area until the drag ends.
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2{data.delta.x / scale, -data.delta.y / scale});
}

void LogConsolePopup::OnEndDrag(const PointerEventData&) {
    dragging_ = false;
    UpdatePosition(false);
}

}  // namespace Engine
