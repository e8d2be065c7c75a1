#pragma once
// A UI subtree to copy: its builder makes a fresh copy under a parent, so references inside the copy
// point into the copy. The copy goes last among the parent's children or at a sibling index.

#include <functional>

#include "engine/GameObject.h"
#include "engine/Math/Vector3.h"

namespace Engine::Ui {

class RectTransform;

class UiTemplate {
public:
    using Builder = std::function<GameObject&(World& world, GameObject* parent)>;

    explicit UiTemplate(Builder builder) : builder_(std::move(builder)) {}

    GameObject& Instantiate(World& world, GameObject* parent, int siblingIndex = -1) const;
    // With its pivot at a world position (screen pixels on overlay canvases) and no rotation.
    GameObject& InstantiateAt(World& world, GameObject* parent, Vector3 worldPosition) const;
    // Moves a rectangle's pivot to a world position, as InstantiateAt places a copy; nothing off a canvas.
    static void PlaceAt(RectTransform& rect, Vector3 worldPosition);

private:
    Builder builder_;
};

}  // namespace Engine::Ui
