#pragma once
// Content larger than its viewport, moved by dragging, by the mouse wheel (vertical, or horizontal when
// that is the only axis) or by normalized positions: 0 is the left or bottom end, 1 the right or top.
// Movement stops at the ends. The viewport is this rectangle unless set.

#include "engine/Handle.h"
#include "engine/Input/IBeginDragHandler.h"
#include "engine/Input/IDragHandler.h"
#include "engine/Input/IEndDragHandler.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiEvent.h"

namespace Engine::Ui {

class ScrollRect : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
    ENGINE_TYPE_NAME("Engine.Ui.ScrollRect")

public:
    void SetContent(RectTransform* content) { content_ = content; }
    RectTransform* Content() const { return content_.Get(); }
    void SetViewport(RectTransform* viewport) { viewport_ = viewport; }
    RectTransform* Viewport() const;
    void SetHorizontal(bool enabled) { axes_[0] = enabled; }
    void SetVertical(bool enabled) { axes_[1] = enabled; }

    // On an axis (0 x, 1 y); 0 when the content fits.
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition(0); }
    float VerticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetHorizontalNormalizedPosition(float value) { SetNormalizedPosition(0, value); }
    void SetVerticalNormalizedPosition(float value) { SetNormalizedPosition(1, value); }
    UiEvent<Vec2>& OnValueChanged() { return onValueChanged_; }
    bool IsDragging() const { return dragging_; }
    // Canvas units per wheel notch.
    float ScrollSensitivity() const { return sensitivity_; }
    void SetScrollSensitivity(float units) { sensitivity_ = units; }
    // Wheel notches, positive up: the content moves down, towards its top end.
    void Scroll(float notches);

    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;

private:
    // How far the content's start lies before the viewport's start, and how far it can go.
    bool Measure(int axis, float& scrolled, float& range) const;
    void MoveContent(int axis, float canvasUnits);

    Handle<RectTransform> content_;
    Handle<RectTransform> viewport_;
    bool axes_[2] = {false, true};
    bool dragging_ = false;
    float sensitivity_ = 90;
    UiEvent<Vec2> onValueChanged_;
};

}  // namespace Engine::Ui
