/*
 * Spreads the children in depth by their index. Awake sorts at once, while a change of children
 * only sets a flag that the next Update acts on.
 */
#include "ui_toolkit/SpriteLayout/SpriteSorting.h"

#include "engine/GameObject.h"
#include "engine/World/Transform.h"

namespace UiToolkit {

// With own z 2, index 3 gets 1.7, or 2.3 when PositiveDirection is set.
float SpriteSorting::DepthOf(size_t index) const {
    const auto* own = Owner().GetComponent<Engine::Transform>();
    const float z = own ? own->Position().z : 0;
    const float shift = Step * static_cast<float>(index);
    return PositiveDirection ? z + shift : z - shift;
}

void SpriteSorting::Sort() {
    cachedDirection_ = PositiveDirection;
    sortDelayed_ = false;
    const auto& children = Owner().Children();
    for (size_t i = 0; i < children.size(); ++i) {
        auto& transform = Engine::Transform::Of(*children[i]);
        Engine::Vector3 position = transform.Position();
        position.z = DepthOf(i);
        transform.SetPosition(position);
    }
}

std::vector<Engine::Vector3> SpriteSorting::SortPositions(
    const std::vector<Engine::Vector2>& positions) const {
    std::vector<Engine::Vector3> sorted;
    sorted.reserve(positions.size());
    for (size_t i = 0; i < positions.size(); ++i)
        sorted.push_back({positions[i].x, positions[i].y, DepthOf(i)});
    return sorted;
}

// Sort must reach the base version, which records the direction and clears the flag; otherwise
// this repeats every frame. A change of the owner's z alone triggers nothing.
void SpriteSorting::Update() {
    if (!cachedDirection_ || *cachedDirection_ != PositiveDirection || sortDelayed_) Sort();
}

}  // namespace UiToolkit
