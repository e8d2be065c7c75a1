#pragma once
// The ALSA library, which SDL's audio loads, prints its errors straight to stderr: on a machine without
// a sound card a start wrote eight such lines around our log. This hands them to the engine's log at info
// level instead, so its switch decides and a shipped build's console stays quiet. Without ALSA nothing
// changes.

namespace Engine {

class AlsaMessages {
public:
    // Once per process, before the audio device is opened; later calls do nothing.
    static void RouteToLog();
};

}  // namespace Engine
