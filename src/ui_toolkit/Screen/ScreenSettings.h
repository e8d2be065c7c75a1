#pragma once
// The screen's orientation settings for the whole process: the four auto-rotation flags and the current
// orientation, which the device profile holds. Setting an orientation on the desktop turns the device:
// when its long side changes direction, width and height swap (the safe area's too), and the layouts
// that watch the screen size follow.

#include <array>

#include "platform/DeviceProfile.h"

namespace UiToolkit {

class ScreenSettings {
public:
    static constexpr std::array<Platform::ScreenOrientation, 4> Orientations = {
        Platform::ScreenOrientation::Portrait, Platform::ScreenOrientation::PortraitUpsideDown,
        Platform::ScreenOrientation::LandscapeLeft, Platform::ScreenOrientation::LandscapeRight};

    static bool AutorotateToPortrait() { return State().portrait; }
    static bool AutorotateToPortraitUpsideDown() { return State().portraitUpsideDown; }
    static bool AutorotateToLandscapeLeft() { return State().landscapeLeft; }
    static bool AutorotateToLandscapeRight() { return State().landscapeRight; }
    static void SetAutorotateToPortrait(bool value) { State().portrait = value; }
    static void SetAutorotateToPortraitUpsideDown(bool value) { State().portraitUpsideDown = value; }
    static void SetAutorotateToLandscapeLeft(bool value) { State().landscapeLeft = value; }
    static void SetAutorotateToLandscapeRight(bool value) { State().landscapeRight = value; }

    // The device's; a default device is made when there is none.
    static Platform::ScreenOrientation Orientation();
    static void SetOrientation(Platform::ScreenOrientation orientation);

    // Every flag on again, as a new process has them.
    static void Reset() { State() = {}; }

private:
    struct Flags {
        bool portrait = true;
        bool portraitUpsideDown = true;
        bool landscapeLeft = true;
        bool landscapeRight = true;
    };
    static Flags& State();
};

}  // namespace UiToolkit
