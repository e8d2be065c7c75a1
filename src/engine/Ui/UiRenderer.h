#pragma once
// Draws the world's canvases through a renderer, after the world's sprites: camera canvases, then
// overlays, each by sorting order, graphics in hierarchy order. Root canvases take the target's size and
// are laid out first. Images are plain colours (rounded when asked), sprites or nine-slice sprites; text is
// set by Text::Layout and rasterized with SDL_ttf at the canvas's pixel scale, each span cached as a
// texture. Rect masks clip their subtrees. DrawGui draws the immediate-mode GUI pass (engine/Gui) last,
// over everything.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/Render/Renderer.h"
#include "engine/Render/Texture.h"
#include "engine/Ui/Rect.h"

namespace Engine {
class Font;
class World;
}

namespace Engine::Ui {

class Canvas;
class Image;
class RectTransform;
class Text;

class UiRenderer {
public:
    // Sprite textures by name; none draws sprites as their tint. A picture the lookup does not find is
    // drawn as a plain tile of the image's colour, and logged once.
    using TextureLookup = std::function<std::shared_ptr<Texture>(const std::string& name)>;

    explicit UiRenderer(TextureLookup lookup = {});
    ~UiRenderer();

    // Between the renderer's BeginFrame and EndFrame.
    void Draw(World& world, Renderer& renderer);
    // After Draw: runs the world's GUI pass and draws its controls with `font` (none: rough metrics and no
    // glyphs). True when a press landed on a control.
    bool DrawGui(World& world, Renderer& renderer, const Font* font);
    size_t CachedTextures() const { return textCache_.size(); }

private:
    struct Target;

    void DrawImage(const Image& image, const Target& target);
    void DrawText(const Text& text, const Target& target);
    // Nine cells of a texture over a local rectangle: borders in texture pixels and in local units.
    void DrawSliced(const Texture& texture, const Rect& source, const float (&texBorder)[4],
                    const float (&localBorder)[4], const Target& target, Engine::Color tint);
    const Texture& Rounded(int radiusPixels);
    std::shared_ptr<Texture> TextTexture(const std::string& text, bool bold, bool italic, int pixelSize,
                                         const void* font);

    TextureLookup lookup_;
    std::shared_ptr<Texture> white_;
    std::map<int, std::shared_ptr<Texture>> rounded_;
    std::map<std::string, std::shared_ptr<Texture>> textCache_;
    std::set<std::string> missing_;  // pictures already logged as missing
};

}  // namespace Engine::Ui
