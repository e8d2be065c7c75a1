#pragma once
// Scene-object lookups by exact name.

#include <string_view>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace UiToolkit {

class SceneObjectExtensions {
public:
    // The object itself or the first of its active descendants, in listing order, with exactly this name;
    // none for a missing object or an empty name.
    static Engine::GameObject* FindChildByName(Engine::GameObject* sceneObject, std::string_view name) {
        if (!sceneObject || name.empty()) return nullptr;
        return sceneObject->FindInDescendants(name);
    }

    // The first active scene object with exactly this name; none for an empty name or without a world.
    static Engine::GameObject* FindSceneObjectByName(std::string_view name) {
        Engine::World* world = Engine::World::Current();
        if (name.empty() || !world) return nullptr;
        return world->Find(name);
    }

    template <class T>
    static T& GetOrAddComponent(Engine::GameObject& sceneObject) {
        return sceneObject.GetOrAddComponent<T>();
    }
};

}  // namespace UiToolkit
