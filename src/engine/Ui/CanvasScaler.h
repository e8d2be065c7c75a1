#pragma once
// Scales a root canvas with the screen against a reference resolution: match 0 follows the width, 1 the
// height, values between blend the two in log space.

#include "engine/Component.h"
#include "engine/Ui/Vec2.h"

namespace Engine::Ui {

class CanvasScaler : public Component {
    ENGINE_TYPE_NAME("Engine.Ui.CanvasScaler")

public:
    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 reference) { Assign(reference_, reference); }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float match);

    // 1 for a reference or screen with no area.
    float ScaleFactorFor(Vec2 screen) const;

private:
    Vec2 reference_{800, 600};
    float match_ = 0;
};

}  // namespace Engine::Ui
