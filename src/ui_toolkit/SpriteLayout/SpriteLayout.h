#pragma once
// The root of the sprite layouts: one item per laid-out child (a child with a sprite renderer), rebuilt
// at creation and whenever the children change.

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/World/SpriteRenderer.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"
#include "ui_toolkit/SpriteLayout/SpriteTransform.h"

namespace UiToolkit {

class SpriteLayout : public Engine::Component {
public:
    struct Item {
        Engine::Handle<Engine::SpriteRenderer> Sprite;
        Engine::Handle<SpriteTransform> Transform;    // may be absent
        Engine::Handle<SpriteLayoutElement> Element;  // may be absent
    };

    const std::vector<Item>& Items() const { return items_; }

    // Items from every direct child.
    virtual void UpdateItems();
    // One item per object with a sprite renderer, in order; their SpriteTransforms are switched off.
    static std::vector<Item> CreateItems(const std::vector<Engine::GameObject*>& objects);
    // Each item's SizeWeight (1 without an element), in the layout's reused array.
    std::vector<float>& GetWeights(const std::vector<Item>& items);
    static std::vector<Engine::GameObject*> GetAllChilderen(const Engine::GameObject& parent);

protected:
    void Awake() override { UpdateItems(); }
    void OnChildrenChanged() override { UpdateItems(); }

    std::vector<Item> items_;

private:
    std::vector<float> weights_;
};

}  // namespace UiToolkit
