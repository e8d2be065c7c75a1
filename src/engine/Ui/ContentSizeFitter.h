#pragma once
// Sizes its own rectangle to the preferred (or minimum) size of what it holds: its layout group or text.

#include "engine/Component.h"

namespace Engine::Ui {

enum class FitMode { Unconstrained, MinSize, PreferredSize };

class ContentSizeFitter : public Component {
    ENGINE_TYPE_NAME("Engine.Ui.ContentSizeFitter")

public:
    FitMode Fit(int axis) const { return fit_[axis]; }
    void SetHorizontalFit(FitMode mode) { Assign(fit_[0], mode); }
    void SetVerticalFit(FitMode mode) { Assign(fit_[1], mode); }

private:
    FitMode fit_[2] = {FitMode::Unconstrained, FitMode::Unconstrained};
};

}  // namespace Engine::Ui
