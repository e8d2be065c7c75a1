#pragma once
// The scene's main camera, looked up once and again only after the cached one has been destroyed.

#include "engine/World/Camera.h"

namespace UiToolkit {

class CameraHelper {
public:
    // Null when the running world has no main camera.
    static Engine::Camera* Main();
};

}  // namespace UiToolkit
