/*
 * Shares one cached camera handle across the process; while it still resolves, the current world
 * is not asked, even if its main camera has changed.
 */
#include "ui_toolkit/SpriteLayout/CameraHelper.h"

#include "engine/Handle.h"
#include "engine/World.h"

namespace UiToolkit {

Engine::Camera* CameraHelper::Main() {
    static Engine::Handle<Engine::Camera> cached;
    if (Engine::Camera* camera = cached.Get()) return camera;
    Engine::World* world = Engine::World::Current();
    if (!world) return nullptr;
    cached = Engine::Camera::Main(*world);
    return cached.Get();
}

}  // namespace UiToolkit
