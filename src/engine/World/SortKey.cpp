/*
 * Builds an object's draw-order key from its components; a missing renderer or Transform leaves
 * the zero defaults.
 */
#include "engine/World/SortKey.h"

#include "engine/GameObject.h"
#include "engine/World/SpriteRenderer.h"
#include "engine/World/Transform.h"

namespace Engine {

SortKey SortKey::Of(const GameObject& object, size_t sequence) {
    SortKey key;
    key.sequence = sequence;
    if (const auto* renderer = object.GetComponent<SpriteRenderer>()) {
        key.layer = renderer->SortingLayer();
        key.order = renderer->SortingOrder();
    }
    // World z, so moving a parent also changes its children's depth.
    if (const auto* transform = object.GetComponent<Transform>()) key.z = transform->Position().z;
    return key;
}

}  // namespace Engine
