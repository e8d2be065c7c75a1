/*
 * Fits a rectangle to the span between four edge markers. Awake looks up the rectangle and its
 * parent; each later adjustment measures the markers in the parent's space and writes size and
 * position from them.
 */
#include "ui_toolkit/Widgets/RectTransformResizerBasedOnAnchors.h"

#include <cmath>

namespace UiToolkit {

void RectTransformResizerBasedOnAnchors::Awake() {
    _targetRectTransform = GetComponent<Engine::Ui::RectTransform>();
    if (Engine::Ui::RectTransform* target = _targetRectTransform.Get()) _targetParent = target->ParentRect();
}

void RectTransformResizerBasedOnAnchors::AdjustTargetRectTransform() {
    Engine::Ui::RectTransform* target = _targetRectTransform.Get();
    const Engine::Ui::RectTransform* parent = _targetParent.Get();
    const Engine::Ui::RectTransform* east = eastEdge.Get();
    const Engine::Ui::RectTransform* west = westEdge.Get();
    const Engine::Ui::RectTransform* north = northEdge.Get();
    const Engine::Ui::RectTransform* south = southEdge.Get();
    // One missing marker leaves the rectangle as it is, since each axis needs both of its edges.
    if (!target || !parent || !east || !west || !north || !south) return;
    // Canvas space is shared by every rectangle of one canvas, so it stands in for world space here.
    const auto centre = [parent](const Engine::Ui::RectTransform& edge) {
        return parent->CanvasToLocal(edge.LocalToCanvas(edge.LocalRect().Center()));
    };
    const float eastX = centre(*east).x;
    const float westX = centre(*west).x;
    const float northY = centre(*north).y;
    const float southY = centre(*south).y;
    // The absolute value keeps the size positive if opposite markers are swapped. With east at
    // 300, west at -100 and a factor of 0.5 the width is 400 * 0.5 = 200.
    target->SetSizeDelta(
        {std::fabs(eastX - westX) * sizeOffsetFactor, std::fabs(northY - southY) * sizeOffsetFactor});
    // The midpoint ignores the factor: the same markers give x = 100.
    target->SetAnchoredPosition({(eastX + westX) / 2, (northY + southY) / 2});
}

}  // namespace UiToolkit
