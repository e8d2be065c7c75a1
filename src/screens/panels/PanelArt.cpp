/*
 * Wraps the engine's object and component calls in small helpers that build on each other: Node
 * makes a child with a rectangle, Box adds a placement to it, and MakeButton joins a node, a
 * filled shape and a stretched caption. Between calls they share just the world and the font given
 * to the constructor.
 */
#include "screens/panels/PanelArt.h"

#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/Assets/AssetStore.h"
#include "engine/GameObject.h"
#include "engine/Render/Texture.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Text.h"
#include "engine/World.h"

namespace Hearts {

using namespace Engine::Ui;

// The RectTransform is added here, so Rect may be used on anything made by Node or Box.
Engine::GameObject& PanelArt::Node(const std::string& name, Engine::GameObject& parent, bool active) {
    auto& object = world.CreateObject(name, &parent, active);
    object.AddComponent<RectTransform>();
    return object;
}

// Dereferences without a check: the object must already carry a RectTransform.
RectTransform& PanelArt::Rect(Engine::GameObject& object) {
    return *object.GetComponent<RectTransform>();
}

Engine::GameObject& PanelArt::Box(const std::string& name, Engine::GameObject& parent, Vec2 anchor, Vec2 size,
                                  Vec2 position) {
    auto& object = Node(name, parent);
    Place(object, anchor, size, position);
    return object;
}

void PanelArt::Place(Engine::GameObject& object, Vec2 anchor, Vec2 size, Vec2 position) {
    auto& rect = Rect(object);
    rect.SetAnchors(anchor, anchor);
    // The pivot equals the anchor, so the offset runs between matching points: at TopRight with
    // offset (-10, -20), the right edge lies 10 inside the parent's and the top edge 20 below it.
    rect.SetPivot(anchor);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
}

Image& PanelArt::Shape(Engine::GameObject& object, Color color, float radius, bool blocks) {
    auto& image = object.AddComponent<Image>();
    image.SetColor(color);
    image.SetCornerRadius(radius);
    image.SetRaycastTarget(blocks);
    return image;
}

Text& PanelArt::Caption(Engine::GameObject& object, const std::string& text, float size, Color color,
                        TextAnchor alignment) {
    auto& label = object.AddComponent<Text>();
    label.SetFont(font);
    label.SetFontSize(size);
    label.SetColor(color);
    label.SetAlignment(alignment);
    label.SetRaycastTarget(false);
    label.SetText(text);
    return label;
}

Button& PanelArt::MakeButton(const std::string& name, Engine::GameObject& parent, const std::string& caption,
                             Color fill, Color ink, float captionSize) {
    auto& object = Node(name, parent);
    // The corner radius follows the caption size: 46 gives 41.4. The shape blocks because the
    // button needs it to catch presses; the caption lets them through.
    auto& image = Shape(object, fill, captionSize * 0.9f, true);
    auto& button = object.AddComponent<Button>();
    button.SetTargetGraphic(&image);
    auto& face = Node("Label", object);
    Rect(face).Stretch();
    Caption(face, caption, captionSize, ink).SetBold(true);
    return button;
}

Sprite PanelArt::TextureSprite(const std::string& texture) {
    Sprite sprite;
    sprite.Texture = texture;
    // Without a store or a loaded texture the sprite keeps its name but gets no region.
    if (const auto& assets = Tarrow::ServiceLocator<Engine::AssetStore>::Instance())
        if (const auto loaded = assets->LoadTexture(texture))
            sprite.Region = Engine::Ui::Rect{0, 0, static_cast<float>(loaded->Width()), static_cast<float>(loaded->Height())};
    return sprite;
}

}  // namespace Hearts
