/*
 * Recomputes a rectangle's size and position from its markers in Start and again in Update, so
 * markers that move are followed. Awake has to fill the two private handles first; until then an
 * adjustment returns without effect.
 */
#pragma once

#include "engine/Handle.h"
#include "engine/Ui/RectTransform.h"

namespace UiToolkit {

// Stretches its rectangle between the centres of four edge markers, every frame.
class RectTransformResizerBasedOnAnchors : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.RectTransformResizerBasedOnAnchors")

public:
    Engine::Handle<Engine::Ui::RectTransform> eastEdge;
    Engine::Handle<Engine::Ui::RectTransform> westEdge;
    Engine::Handle<Engine::Ui::RectTransform> northEdge;
    Engine::Handle<Engine::Ui::RectTransform> southEdge;
    // Scales width and height alike around the midpoint of the markers; 1 reaches exactly from
    // centre to centre.
    float sizeOffsetFactor = 1;

    void AdjustTargetRectTransform();

protected:
    void Awake() override;
    void Start() override { AdjustTargetRectTransform(); }
    void Update() override { AdjustTargetRectTransform(); }

private:
    Engine::Handle<Engine::Ui::RectTransform> _targetRectTransform;
    Engine::Handle<Engine::Ui::RectTransform> _targetParent;
};

}  // namespace UiToolkit
