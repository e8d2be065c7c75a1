#pragma once

#include "engine/Handle.h"
#include "engine/Ui/RectTransform.h"

namespace UiToolkit {

// Covers its parent turned by a quarter: centred, parent's height by parent's width, rotated 90 degrees
// counter-clockwise. Applied every frame.
class UiTableRotatedOverlay : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiTableRotatedOverlay")

protected:
    void Update() override;

private:
    Engine::Handle<Engine::Ui::RectTransform> parent;
    Engine::Handle<Engine::Ui::RectTransform> myTransform;
};

}  // namespace UiToolkit
