#pragma once
// The orthographic camera. It stands at world x = y = 0 whatever its transform says (only its z counts,
// for the clip planes) and looks toward +z: more negative z is nearer and is drawn later. The view spans
// Up = size, Down = -size, Left = -size × aspect, Right = size × aspect; aspect is the pixel width over
// the pixel height of the screen it draws to (the renderer sets that every frame).
//
// Screen points are pixels from the bottom-left corner; viewport points run 0..1 from the same corner.

#include "engine/Component.h"
#include "engine/Math/Vector3.h"

namespace Engine {

class World;

class Camera final : public Component {
    ENGINE_TYPE_NAME("Engine.Camera")

public:
    // The first active, enabled camera marked main, in creation order; null when there is none.
    static Camera* Main(const World& world);

    bool IsMain() const { return isMain_; }
    void SetMain(bool isMain) { Assign(isMain_, isMain); }

    float OrthographicSize() const { return orthographicSize_; }
    void SetOrthographicSize(float size) { Assign(orthographicSize_, size); }
    // Distances from the camera's z to the nearest and farthest drawn depth.
    float NearClipPlane() const { return near_; }
    float FarClipPlane() const { return far_; }
    void SetClipPlanes(float nearPlane, float farPlane);

    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }
    // Sizes below one pixel are taken as one.
    void SetPixelSize(int width, int height);
    float Aspect() const { return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_); }

    float Up() const { return orthographicSize_; }
    float Down() const { return -orthographicSize_; }
    float Left() const { return -orthographicSize_ * Aspect(); }
    float Right() const { return orthographicSize_ * Aspect(); }

    // Pixel x, y from the bottom-left; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // z of the input is the distance in front of the camera.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    // Whether a depth lies between the clip planes.
    bool InDepthRange(float worldZ) const;

private:
    float CameraZ() const;

    bool isMain_ = true;
    float orthographicSize_ = 5;
    float near_ = 0.3f;
    float far_ = 1000;
    int pixelWidth_ = 1080;
    int pixelHeight_ = 1920;
};

}  // namespace Engine
