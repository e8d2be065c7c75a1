/*
 * Turns game objects into items that hold their renderer, SpriteTransform and layout element, and
 * reads a weight for each item.
 */
#include "ui_toolkit/SpriteLayout/SpriteLayout.h"

namespace UiToolkit {

void SpriteLayout::UpdateItems() {
    items_ = CreateItems(GetAllChilderen(Owner()));
}

// Null objects and those without a renderer are dropped, so item indices can differ from object
// indices: if the second of three has no renderer, item 1 is the third object.
std::vector<SpriteLayout::Item> SpriteLayout::CreateItems(const std::vector<Engine::GameObject*>& objects) {
    std::vector<Item> items;
    items.reserve(objects.size());
    for (Engine::GameObject* object : objects) {
        if (!object) continue;
        auto* renderer = object->GetComponent<Engine::SpriteRenderer>();
        if (!renderer) continue;
        auto* transform = object->GetComponent<SpriteTransform>();
        // The layout places the sprite from now on.
        if (transform) transform->SetEnabled(false);
        items.push_back({renderer, transform, object->GetComponent<SpriteLayoutElement>()});
    }
    return items;
}

// Weights are read again at each call, so a changed SizeWeight counts in the next computation. The
// returned array is the layout's own and is overwritten by that call.
std::vector<float>& SpriteLayout::GetWeights(const std::vector<Item>& items) {
    if (weights_.size() != items.size()) weights_.assign(items.size(), 1);
    for (size_t i = 0; i < items.size(); ++i) {
        const SpriteLayoutElement* element = items[i].Element.Get();
        weights_[i] = element ? element->SizeWeight : 1;
    }
    return weights_;
}

std::vector<Engine::GameObject*> SpriteLayout::GetAllChilderen(const Engine::GameObject& parent) {
    return parent.Children();
}

}  // namespace UiToolkit
