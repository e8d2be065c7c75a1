#pragma once
// Keeps a game's picture square inside the box its layout gives it: as wide as it is high, or as high as
// it is wide when the box is narrower. Runs after the canvas has laid the box out.
#include "engine/Component.h"

namespace Hearts {

class UiSquareByHeight : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiSquareByHeight")
public:
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void LateUpdate() override { Fit(); }
};

}  // namespace Hearts
