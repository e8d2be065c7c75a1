#pragma once
// Builds the panels' pieces on their canvas from plain shapes: rounded rectangles drawn by the UI image,
// captions, and buttons with a caption. Our own artwork; nothing is read from disk.
#include <string>

#include "engine/Ui/Color.h"
#include "engine/Ui/Sprite.h"
#include "engine/Ui/TextAnchor.h"
#include "engine/Ui/Vec2.h"

namespace Engine {
class Font;
class GameObject;
class World;
namespace Ui {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace Ui
}  // namespace Engine

namespace Hearts {

class PanelArt {
public:
    static constexpr Engine::Ui::Color Sheet{0.98f, 0.97f, 0.94f, 1};
    static constexpr Engine::Ui::Color Ink{0.13f, 0.15f, 0.18f, 1};
    static constexpr Engine::Ui::Color Accent{0.13f, 0.55f, 0.3f, 1};
    static constexpr Engine::Ui::Color OnAccent{1, 1, 1, 1};
    static constexpr Engine::Ui::Color Secondary{0.86f, 0.86f, 0.84f, 1};
    static constexpr Engine::Ui::Color Dim{0, 0, 0, 0.45f};
    static constexpr Engine::Ui::Color Board{0.08f, 0.22f, 0.14f, 1};
    static constexpr Engine::Ui::Color BarButton{0, 0, 0, 0.35f};
    static constexpr Engine::Ui::Color White{1, 1, 1, 1};
    static constexpr Engine::Ui::Color Clear{0, 0, 0, 0};
    // Points of a parent's rectangle, for anchors and pivots.
    static constexpr Engine::Ui::Vec2 Middle{0.5f, 0.5f};
    static constexpr Engine::Ui::Vec2 TopMiddle{0.5f, 1}, BottomMiddle{0.5f, 0};
    static constexpr Engine::Ui::Vec2 MiddleLeft{0, 0.5f}, MiddleRight{1, 0.5f};
    static constexpr Engine::Ui::Vec2 TopLeft{0, 1}, TopRight{1, 1};

    PanelArt(Engine::World& world, const Engine::Font* font) : world(world), font(font) {}

    Engine::GameObject& Node(const std::string& name, Engine::GameObject& parent, bool active = true);
    static Engine::Ui::RectTransform& Rect(Engine::GameObject& object);
    // A rectangle at an anchor point, of a size, at an offset from it.
    Engine::GameObject& Box(const std::string& name, Engine::GameObject& parent, Engine::Ui::Vec2 anchor,
                            Engine::Ui::Vec2 size, Engine::Ui::Vec2 position = {});
    // Puts a made rectangle the way Box puts a new one.
    static void Place(Engine::GameObject& object, Engine::Ui::Vec2 anchor, Engine::Ui::Vec2 size,
                      Engine::Ui::Vec2 position);
    // A rounded shape; presses pass through unless `blocks`.
    Engine::Ui::Image& Shape(Engine::GameObject& object, Engine::Ui::Color color, float radius, bool blocks = false);
    Engine::Ui::Text& Caption(Engine::GameObject& object, const std::string& text, float size,
                              Engine::Ui::Color color, Engine::Ui::TextAnchor alignment = Engine::Ui::TextAnchor::MiddleCenter);
    // A rounded button with a caption filling it.
    Engine::Ui::Button& MakeButton(const std::string& name, Engine::GameObject& parent, const std::string& caption,
                                   Engine::Ui::Color fill, Engine::Ui::Color ink, float captionSize);

    // The whole of a named asset texture as a UI sprite; an empty region (nothing drawn) when the asset
    // store has no such texture.
    static Engine::Ui::Sprite TextureSprite(const std::string& texture);

    Engine::World& world;
    const Engine::Font* font;
};

}  // namespace Hearts
