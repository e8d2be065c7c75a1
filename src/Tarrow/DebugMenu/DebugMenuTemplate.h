#pragma once
// One template of the overlay: the hidden object that stands for it in the scene and the builder that
// makes each copy (a copy starts hidden, as the template is).

#include <functional>

#include "engine/GameObject.h"
#include "engine/Handle.h"

namespace Tarrow::DebugMenu {

class DebugMenuTemplate {
public:
    using Builder = std::function<Engine::GameObject&(Engine::World& world, Engine::GameObject* parent)>;

    Engine::Handle<Engine::GameObject> Object;
    Builder Build;

    explicit operator bool() const { return Object.Get() && Build; }
    // A hidden copy as the last child of `parent`.
    Engine::GameObject& Copy(Engine::GameObject& parent) const;
};

}  // namespace Tarrow::DebugMenu
