#pragma once
// A rectangle laid out inside its parent's rectangle. The anchors are fractions of the parent's rectangle;
// with both anchors at one point the size is sizeDelta, otherwise sizeDelta is added to the stretched size.
// anchoredPosition places the pivot relative to the anchors' reference point. Local coordinates have their
// origin at the pivot; canvas coordinates at the root canvas's bottom-left corner, in canvas units. Nothing
// is cached: a parent's change of size is seen by every later query.

#include <array>
#include <vector>

#include "engine/Component.h"
#include "engine/Math/Vector3.h"
#include "engine/Ui/Rect.h"
#include "engine/Ui/Vec2.h"

namespace Engine::Ui {

class Canvas;

class RectTransform : public Component {
    ENGINE_TYPE_NAME("Engine.Ui.RectTransform")

public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 LocalScale() const { return localScale_; }
    // Degrees, counter-clockwise.
    float RotationZ() const { return rotationZ_; }
    void SetAnchorMin(Vec2 value) { Assign(anchorMin_, value); }
    void SetAnchorMax(Vec2 value) { Assign(anchorMax_, value); }
    void SetAnchors(Vec2 min, Vec2 max) {
        Assign(anchorMin_, min);
        Assign(anchorMax_, max);
    }
    void SetPivot(Vec2 value) { Assign(pivot_, value); }
    void SetAnchoredPosition(Vec2 value) { Assign(anchoredPosition_, value); }
    void SetSizeDelta(Vec2 value) { Assign(sizeDelta_, value); }
    void SetLocalScale(Vec2 value) { Assign(localScale_, value); }
    void SetRotationZ(float degrees);

    // The lower-left and upper-right corners relative to the anchors.
    Vec2 OffsetMin() const;
    Vec2 OffsetMax() const;
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Stretches to fill the parent, less the given insets.
    void Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
    // Sets the size on one axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // In local coordinates (origin at the pivot).
    Rect LocalRect() const;
    Vec2 Size() const { return LocalRect().Size(); }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    // The pivot in the parent's local coordinates.
    Vec2 LocalPosition() const;

    // What LocalToCanvas applies, gathered once: each rectangle's place in its parent from this one up to
    // the root canvas. A taker of many points of one rectangle (a drawn picture's corners) walks the
    // hierarchy once instead of once a point.
    struct CanvasPlacement {
        struct Level {
            Vec2 position;  // LocalPosition
            Vec2 scale;
            float rotationZ;
        };
        std::vector<Level> levels;  // this rectangle first
        Vec2 ToCanvas(Vec2 local) const;
    };
    CanvasPlacement Placement() const;

    Vec2 LocalToCanvas(Vec2 local) const;
    Vec2 CanvasToLocal(Vec2 canvasPoint) const;
    // The rectangle's corners in canvas coordinates: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> CanvasCorners() const;
    // World corners, same order: screen pixels on overlay canvases, world units through a camera.
    std::array<Vector3, 4> WorldCorners() const;
    Vector3 WorldPosition() const;
    // A screen pixel (bottom-left origin) to this rectangle's local coordinates; false when it lies on no
    // canvas. Screen-space canvases fill the screen, so this holds with or without their camera.
    bool ScreenPointToLocalPoint(Vec2 screen, Vec2& local) const;
    bool ContainsScreenPoint(Vec2 screen) const;
    // A scale of 0 on an axis here or above, up to the root canvas: nothing of it is on the screen.
    bool IsShrunkToNothing() const;

    RectTransform* ParentRect() const;
    // The nearest canvas on this object or above.
    Canvas* GetCanvas() const;

private:
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{};
    Vec2 sizeDelta_{100, 100};
    Vec2 localScale_{1, 1};
    float rotationZ_ = 0;
};

}  // namespace Engine::Ui
