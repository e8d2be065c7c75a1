#pragma once
// The start-up hook that creates the debug menu after the first scene has loaded, on a debug device only.

namespace Engine {
class GameObject;
class World;
}  // namespace Engine

namespace Tarrow::Modules::DebugMenuSystem {

class DebugMenuSystemInitializer {
public:
    static void Init();
    // A copy of the overlay unless a menu exists already; none (logged) without the resource.
    static Engine::GameObject* CreateMenu(Engine::World& world);
};

}  // namespace Tarrow::Modules::DebugMenuSystem
