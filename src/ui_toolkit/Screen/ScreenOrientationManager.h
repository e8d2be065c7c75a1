#pragma once
// Fixes the screen orientation by device class at creation: phones in portrait, tablets in
// landscape-left, with auto-rotation allowed only toward the device class's own orientations.

#include "engine/Component.h"

namespace UiToolkit {

class ScreenOrientationManager : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ScreenOrientationManager")

public:
    bool AutorotateToPortrait() const { return autorotateToPortrait_; }
    bool AutorotateToPortraitUpsideDown() const { return false; }
    bool AutorotateToLandscapeLeft() const { return autorotateToLandscape_; }
    bool AutorotateToLandscapeRight() const { return autorotateToLandscape_; }

protected:
    void Awake() override;

private:
    bool autorotateToPortrait_ = false;
    bool autorotateToLandscape_ = false;
};

}  // namespace UiToolkit
