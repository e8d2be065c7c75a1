/*
 * Turns anchors, pivot, offsets, scale and rotation into rectangles and maps points between local,
 * canvas and screen coordinates. LocalRect gives a size and LocalPosition a place in the parent,
 * both asking the parent chain on each call. Placement gathers the same values for the whole chain
 * in one walk, and LocalToCanvas and the corner queries apply it. CanvasToLocal is the inverse,
 * recursing from the top down. A root canvas ends each chain and takes its size from the canvas
 * instead of its anchors.
 */
#include "engine/Ui/RectTransform.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/Graphic.h"

namespace Engine::Ui {

namespace {

// Counter-clockwise about the origin: (1, 0) turned by 90 gives (0, 1) up to rounding. An angle of
// 0 returns the point exactly.
Vec2 Rotate(Vec2 p, float degrees) {
    if (degrees == 0) return p;
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

}  // namespace

// Looks at the direct parent only: a plain object in between cuts the rectangle off from those
// higher up.
RectTransform* RectTransform::ParentRect() const {
    GameObject* parent = Owner().Parent();
    return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    return Owner().GetComponentInParent<Canvas>();
}

// With size delta 100, pivot 0.5 and position 0 the offsets on an axis are -50 and 50.
Vec2 RectTransform::OffsetMin() const {
    return anchoredPosition_ - Vec2::Scale(sizeDelta_, pivot_);
}

Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vec2::Scale(sizeDelta_, Vec2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::SetRotationZ(float degrees) {
    if (rotationZ_ == degrees) return;
    rotationZ_ = degrees;
    // A turn shows only through what is drawn on or under the rect: a leaf whose graphic is off (a hidden
    // spinner that keeps turning) changes no picture.
    const auto* graphic = GetComponent<Graphic>();
    // The angle is already stored, so later queries see it; only the change notice is skipped.
    if (Owner().Children().empty() && graphic && !graphic->Enabled()) return;
    NoteDrawnChange();
}

void RectTransform::SetOffsetMin(Vec2 value) {
    // Read before the size changes, since OffsetMax depends on it. Moving the minimum from -50 to
    // -70 with the maximum at 50 and pivot 0.5 gives size delta 120 and position -10, which keeps
    // the maximum at 50.
    const Vec2 max = OffsetMax();
    Assign(sizeDelta_, max - value);
    Assign(anchoredPosition_, value + Vec2::Scale(sizeDelta_, pivot_));
}

void RectTransform::SetOffsetMax(Vec2 value) {
    const Vec2 min = OffsetMin();
    Assign(sizeDelta_, value - min);
    Assign(anchoredPosition_, min + Vec2::Scale(sizeDelta_, pivot_));
}

void RectTransform::Stretch(float left, float bottom, float right, float top) {
    // Each offset setter holds the opposite corner, so the second call does not disturb the first.
    // Insets of 10 left and 20 right end as a width delta of -30: 170 wide in a parent of 200.
    SetAnchors({0, 0}, {1, 1});
    SetOffsetMin({left, bottom});
    SetOffsetMax({-right, -top});
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const RectTransform* parent = ParentRect();
    const float parentSize = parent ? parent->Size()[axis] : 0;
    // Takes off what the anchors already contribute: 150 wanted in a parent of 200 with anchors 0
    // and 1 stores -50. With both anchors at one point the size is stored as it is.
    Assign(sizeDelta_[axis], size - parentSize * (anchorMax_[axis] - anchorMin_[axis]));
}

Rect RectTransform::LocalRect() const {
    Vec2 size = sizeDelta_;
    const Canvas* canvas = Owner().GetComponent<Canvas>();
    // A root canvas ignores its size delta even when it has a parent rectangle. Any other
    // rectangle without a parent rectangle is just its size delta.
    if (const RectTransform* parent = ParentRect(); parent && !(canvas && canvas->IsRootCanvas())) {
        size = Vec2::Scale(parent->Size(), anchorMax_ - anchorMin_) + sizeDelta_;
    } else if (canvas && canvas->IsRootCanvas()) {
        size = canvas->CanvasSize();
    }
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::LocalPosition() const {
    const Canvas* canvas = Owner().GetComponent<Canvas>();
    // Together with LocalRect's pivot offset this puts the bottom-left corner of an unscaled,
    // unrotated root at canvas (0, 0).
    if (canvas && canvas->IsRootCanvas()) return Vec2::Scale(canvas->CanvasSize(), pivot_);
    const RectTransform* parent = ParentRect();
    if (!parent) return anchoredPosition_;
    const Rect area = parent->LocalRect();
    const Vec2 anchorsMin = area.Min() + Vec2::Scale(area.Size(), anchorMin_);
    const Vec2 anchorsMax = area.Min() + Vec2::Scale(area.Size(), anchorMax_);
    // The pivot also picks the reference point between the anchors. In a centred parent of 200,
    // anchors 0 and 1 with pivot 0.25 give -100 + 50 = -50 before the anchored position is added.
    return anchorsMin + Vec2::Scale(anchorsMax - anchorsMin, pivot_) + anchoredPosition_;
}

RectTransform::CanvasPlacement RectTransform::Placement() const {
    // The chain ends at the root canvas or at a rectangle without a parent rectangle.
    std::vector<const RectTransform*> chain;
    std::vector<const Canvas*> rootCanvas;
    for (const RectTransform* at = this; at;) {
        const Canvas* canvas = at->Owner().GetComponent<Canvas>();
        const bool root = canvas && canvas->IsRootCanvas();
        chain.push_back(at);
        rootCanvas.push_back(root ? canvas : nullptr);
        if (root) break;
        at = at->ParentRect();
    }
    // Sizes from the top down, by LocalRect's own sums, so that each level's rectangle is worked out once.
    const size_t count = chain.size();
    std::vector<Vec2> sizes(count);
    // Runs from the top of the chain down, because sizes[i] needs its parent's sizes[i + 1].
    // Testing before decrementing keeps the unsigned index from wrapping.
    for (size_t i = count; i-- > 0;) {
        const RectTransform& at = *chain[i];
        if (rootCanvas[i])
            sizes[i] = rootCanvas[i]->CanvasSize();
        else if (i + 1 < count)
            sizes[i] = Vec2::Scale(sizes[i + 1], at.anchorMax_ - at.anchorMin_) + at.sizeDelta_;
        else
            sizes[i] = at.sizeDelta_;
    }
    CanvasPlacement placement;
    placement.levels.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        const RectTransform& at = *chain[i];
        Vec2 position = at.anchoredPosition_;
        if (rootCanvas[i]) {
            // Must stay in step with LocalPosition, or LocalToCanvas and CanvasToLocal no longer
            // undo each other.
            position = Vec2::Scale(sizes[i], at.pivot_);
        } else if (i + 1 < count) {
            // LocalPosition within the parent's LocalRect.
            const RectTransform& parent = *chain[i + 1];
            const Vec2 size = sizes[i + 1];
            const Rect area{-parent.pivot_.x * size.x, -parent.pivot_.y * size.y, size.x, size.y};
            const Vec2 anchorsMin = area.Min() + Vec2::Scale(area.Size(), at.anchorMin_);
            const Vec2 anchorsMax = area.Min() + Vec2::Scale(area.Size(), at.anchorMax_);
            position = anchorsMin + Vec2::Scale(anchorsMax - anchorsMin, at.pivot_) + at.anchoredPosition_;
        }
        placement.levels.push_back({position, at.localScale_, at.rotationZ_});
    }
    return placement;
}

Vec2 RectTransform::CanvasPlacement::ToCanvas(Vec2 local) const {
    Vec2 point = local;
    // Scale, then turn, then move, from this rectangle outwards. Local (10, 0) with scale 2, a
    // turn of 90 and position (5, 5) becomes (5, 25).
    for (const Level& level : levels) point = level.position + Rotate(Vec2::Scale(point, level.scale), level.rotationZ);
    return point;
}

Vec2 RectTransform::LocalToCanvas(Vec2 local) const {
    return Placement().ToCanvas(local);
}

Vec2 RectTransform::CanvasToLocal(Vec2 canvasPoint) const {
    const Canvas* canvas = Owner().GetComponent<Canvas>();
    const RectTransform* parent = canvas && canvas->IsRootCanvas() ? nullptr : ParentRect();
    // The parent's mapping is undone first, so the steps of ToCanvas are reversed both across
    // levels and within this one.
    const Vec2 inParent = parent ? parent->CanvasToLocal(canvasPoint) : canvasPoint;
    const Vec2 unrotated = Rotate(inParent - LocalPosition(), -rotationZ_);
    // A collapsed axis has no inverse; 0 avoids the division and lands on the pivot.
    return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0,
            localScale_.y != 0 ? unrotated.y / localScale_.y : 0};
}

std::array<Vec2, 4> RectTransform::CanvasCorners() const {
    const Rect r = LocalRect();
    const CanvasPlacement placement = Placement();
    return {placement.ToCanvas({r.x, r.y}), placement.ToCanvas({r.x, r.y + r.height}),
            placement.ToCanvas({r.x + r.width, r.y + r.height}), placement.ToCanvas({r.x + r.width, r.y})};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const auto corners = CanvasCorners();
    const Canvas* canvas = GetCanvas();
    std::array<Vector3, 4> world;
    // Without a canvas the canvas coordinates pass through with z 0.
    for (size_t i = 0; i < corners.size(); ++i)
        world[i] =
            canvas ? canvas->RootCanvas().CanvasToWorld(corners[i]) : Vector3{corners[i].x, corners[i].y, 0};
    return world;
}

Vector3 RectTransform::WorldPosition() const {
    const Vec2 point = LocalToCanvas({0, 0});
    const Canvas* canvas = GetCanvas();
    return canvas ? canvas->RootCanvas().CanvasToWorld(point) : Vector3{point.x, point.y, 0};
}

bool RectTransform::ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const {
    const Canvas* canvas = GetCanvas();
    if (!canvas) return false;
    // Written only on success; without a canvas the caller's value stays untouched.
    local = CanvasToLocal(canvas->RootCanvas().ScreenToCanvas(screen));
    return true;
}

bool RectTransform::IsShrunkToNothing() const {
    for (const RectTransform* at = this; at; at = at->ParentRect()) {
        if (at->localScale_.x == 0 || at->localScale_.y == 0) return true;
        const Canvas* canvas = at->Owner().GetComponent<Canvas>();
        // Leaves after the root's own scale has been tested, so a root scaled to 0 still counts.
        if (canvas && canvas->IsRootCanvas()) break;
    }
    return false;
}

bool RectTransform::ContainsScreenPoint(Vec2 screen) const {
    // Covering no point: the inverse mapping would put every point on its pivot.
    if (IsShrunkToNothing()) return false;
    Vec2 local;
    return ScreenPointToLocalPoint(screen, local) && LocalRect().Contains(local);
}

}  // namespace Engine::Ui
