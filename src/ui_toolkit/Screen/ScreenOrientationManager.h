#pragma once
// Fixes the screen orientation by device class at creation: phones in portrait, tablets in
// landscape-left, with auto-rotation allowed only toward the device class's own orientations. The flags
// and the orientation are the process's screen settings (ScreenSettings).

#include "engine/Component.h"

namespace UiToolkit {

class ScreenOrientationManager : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.ScreenOrientationManager")

public:
    bool AutorotateToPortrait() const;
    bool AutorotateToPortraitUpsideDown() const;
    bool AutorotateToLandscapeLeft() const;
    bool AutorotateToLandscapeRight() const;

protected:
    void Awake() override;
};

}  // namespace UiToolkit
