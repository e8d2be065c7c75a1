/*
 * Maps points linearly between world, viewport and pixel space, using the view's edges. The screen
 * conversions go through the viewport ones, so each pair undoes the other up to rounding. An
 * orthographic size of zero would make the world-to-viewport division fail.
 */
#include "engine/World/Camera.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/World/Transform.h"

namespace Engine {

Camera* Camera::Main(const World& world) {
    for (Camera* camera : world.FindObjectsOfType<Camera>())
        if (camera->IsMain() && camera->Enabled()) return camera;
    return nullptr;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    Assign(near_, nearPlane);
    // Keeps the range from inverting: planes (5, 2) are stored as 5 and 5.
    Assign(far_, std::max(farPlane, nearPlane));
}

void Camera::SetPixelSize(int width, int height) {
    // Aspect divides by the height and ScreenToWorldPoint by both, so neither may be zero.
    Assign(pixelWidth_, std::max(width, 1));
    Assign(pixelHeight_, std::max(height, 1));
}

float Camera::CameraZ() const {
    const auto* transform = GetComponent<Transform>();
    // At this fallback z the default planes admit world z from -9.7 to 990.
    return transform ? transform->Position().z : -10.0f;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return {(world.x - Left()) / (Right() - Left()), (world.y - Down()) / (Up() - Down()),
            world.z - CameraZ()};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    return {Left() + viewport.x * (Right() - Left()), Down() + viewport.y * (Up() - Down()),
            CameraZ() + viewport.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * pixelWidth_, viewport.y * pixelHeight_, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint({screen.x / pixelWidth_, screen.y / pixelHeight_, screen.z});
}

bool Camera::InDepthRange(float worldZ) const {
    const float distance = worldZ - CameraZ();
    return distance >= near_ && distance <= far_;
}

}  // namespace Engine
