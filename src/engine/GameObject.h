#pragma once
// A scene object: a name, a place in a tree, an active flag and its components. Objects are made by
// World::CreateObject and removed by World::Destroy; see Component.h for the callback order.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Object.h"

namespace Engine {

class Component;
class World;

class GameObject final : public Object {
    struct Key {
        explicit Key() = default;
    };

public:
    GameObject(World& world, std::string name, Key);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    World& GetWorld() const { return world_; }

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* Parent() const { return parent_; }
    const std::vector<GameObject*>& Children() const { return children_; }
    // Null makes it a root. Keeps the object's own active flag; its place in the hierarchy decides the rest.
    void SetParent(GameObject* parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    // Marked to survive scene loads (World::DontDestroyOnLoad).
    bool IsPersistent() const { return persistent_; }
    // Out of the world's listings and lookups (World::Hide), with its subtree; also survives scene loads.
    bool IsHidden() const { return hidden_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    // The first live component of type T (or derived from it) on this object, else null.
    template <class T>
    T* GetComponent() const;
    template <class T>
    T& GetOrAddComponent();
    // On this object first, then its descendants depth first; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    // On this object, then up through its parents.
    template <class T>
    T* GetComponentInParent() const;
    // This object or the first of its active descendants (depth first) with exactly this name.
    GameObject* FindInDescendants(std::string_view name);

    size_t ComponentCount() const { return components_.size(); }
    Component& ComponentAt(size_t index) const { return *components_[index]; }

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);

    World& world_;
    std::string name_;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool hidden_ = false;
    bool removed_ = false;
};

}  // namespace Engine

#include "engine/Component.h"

namespace Engine {

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "components derive from Engine::Component");
    static_assert(std::is_same_v<decltype(&T::FullTypeName), std::string_view (T::*)() const>,
                  "name every component class with ENGINE_TYPE_NAME");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Attach(std::move(component));
    return added;
}

template <class T>
T* GameObject::GetComponent() const {
    for (const auto& component : components_) {
        if (component->IsDestroyed()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T& GameObject::GetOrAddComponent() {
    if (T* found = GetComponent<T>()) return *found;
    return AddComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (const GameObject* child : children_)
        if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const GameObject* object = this; object; object = object->parent_)
        if (T* found = object->GetComponent<T>()) return found;
    return nullptr;
}

}  // namespace Engine
