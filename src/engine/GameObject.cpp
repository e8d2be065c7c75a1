/*
 * Holds an object's own data and owns its components, but hands changes of active state, parent
 * and sibling order to the world, which also keeps the list of root objects. Name lookups walk the
 * tree depth first.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <limits>

#include "engine/World.h"

namespace Engine {

GameObject::GameObject(World& world, std::string name, Key) : world_(world), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    world_.UpdateActiveState(*this);
}

void GameObject::SetParent(GameObject* parent) {
    world_.SetParent(*this, parent);
}

int GameObject::SiblingIndex() const {
    const auto& siblings = parent_ ? parent_->children_ : world_.roots_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void GameObject::SetSiblingIndex(int index) {
    world_.SetSiblingIndex(*this, index);
}

void GameObject::SetAsLastSibling() {
    world_.SetSiblingIndex(*this, std::numeric_limits<int>::max());
}

namespace {
GameObject* FindActive(GameObject& object, std::string_view name) {
    // An inactive, destroyed or hidden object ends the search of its whole branch, so its children
    // are not looked at.
    if (!object.ActiveInHierarchy() || object.IsDestroyed() || object.IsHidden()) return nullptr;
    if (object.Name() == name) return &object;
    for (GameObject* child : object.Children())
        if (GameObject* found = FindActive(*child, name)) return found;
    return nullptr;
}
}  // namespace

GameObject* GameObject::FindInDescendants(std::string_view name) {
    if (IsDestroyed()) return nullptr;
    // The starting object matches even when inactive or hidden; only its descendants must pass the
    // checks in FindActive.
    if (name_ == name) return this;
    for (GameObject* child : children_)
        if (GameObject* found = FindActive(*child, name)) return found;
    return nullptr;
}

Component& GameObject::Attach(std::unique_ptr<Component> component) {
    Component& attached = *component;
    // Stored before the world is told, so the component is already found on its object by then.
    // The reference stays valid because only the owning pointer moves.
    components_.push_back(std::move(component));
    world_.AttachComponent(*this, attached);
    return attached;
}

}  // namespace Engine
