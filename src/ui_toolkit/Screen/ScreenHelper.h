#pragma once
// Screen sizes in world units and inches, through the main camera and the device profile.

#include "engine/Math/Vector2.h"

namespace Engine {
class World;
}

namespace UiToolkit {

class ScreenHelper {
public:
    // Zero without a main camera.
    static Engine::Vector2 GetScreenWorldSize(const Engine::World& world);
    static float GetDeviceDiagonalSizeInInches();
    // 0 without a main camera. With useWidth the distance is taken over the pixel width with no aspect
    // factor, so on a portrait screen it is smaller than the height form.
    static float ConvertPixelsToUnits(const Engine::World& world, float pixels, bool useWidth);
};

}  // namespace UiToolkit
