/*
 * Picks a camera once in Start and places the object then and on each update; without a camera the
 * object stays where it is.
 */
#include "ui_toolkit/Screen/ViewportPosition.h"

#include "engine/World.h"
#include "engine/World/Transform.h"

namespace UiToolkit {

void ViewportPosition::Start() {
    // A camera assigned before Start is kept.
    if (!Cam) Cam = Engine::Camera::Main(GetWorld());
    Place();
}

void ViewportPosition::Update() {
    Place();
}

void ViewportPosition::Place() {
    Engine::Camera* camera = Cam.Get();
    if (!camera) return;
    const Engine::Vector3 world = camera->ViewportToWorldPoint(ViewportPos);
    Engine::Transform::Of(Owner()).SetPosition({world.x, world.y, ViewportPos.z});
}

}  // namespace UiToolkit
