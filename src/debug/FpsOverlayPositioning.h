#pragma once
// Moves the frame-rate overlay below a top notch at start: down by the notch height and one pixel more.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Engine::Ui {
class RectTransform;
}

namespace Hearts {

class FpsOverlayPositioning : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.FpsOverlayPositioning")

public:
    Engine::Handle<Engine::Ui::RectTransform> rectToAdjust;

protected:
    void Start() override;
};

}  // namespace Hearts
