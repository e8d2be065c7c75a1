#pragma once
// Assets by path under one root folder (the build's asset folder), as the game names them:
//
//   LoadTexture / LoadSprite  "<path>.png"   ("Backgrounds/Portrait/Background01")
//   LoadAtlas                 "<path>.json" naming its PNG beside it ("CardFaces/Set0-Atlas"):
//                             {"texture": "Set0-Atlas.png", "pixelsPerUnit": 240,
//                              "sprites": [{"name": "2C", "x": 0, "y": 0, "width": 300, "height": 420,
//                                           "pivotX": 0.5, "pivotY": 0.5}, ...]}
//   LoadText                  "<path>.txt"
//   Instantiate               an object template: a C++ builder registered under its path
//
// A missing asset answers none without a log (callers decide what that means); a malformed one answers
// none with a logged error. Paths are relative, "/"-separated and may not leave the root. Loaded
// textures and atlases are kept until Unload. A texture's pixels are decoded when first drawn (an atlas's
// start decoding in the background when it loads), so loading what is not shown costs its header only.

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/Render/Texture.h"
#include "engine/World/Sprite.h"
#include "engine/World/SpriteAtlas.h"

namespace Engine {

class GameObject;
class World;

class AssetStore {
public:
    // Fills a fresh object made for the template (named after the path's last part).
    using TemplateBuilder = std::function<void(GameObject& instance)>;

    explicit AssetStore(std::string root);

    const std::string& Root() const { return root_; }

    std::shared_ptr<const Texture> LoadTexture(std::string_view path);
    // The whole texture as one sprite, named after the path's last part.
    std::optional<Sprite> LoadSprite(std::string_view path, float pixelsPerUnit = 100,
                                     Vector2 pivot = {0.5f, 0.5f});
    std::shared_ptr<const SpriteAtlas> LoadAtlas(std::string_view path);
    // Starts loading an atlas likely wanted soon (its pixels decoding in the background). The first
    // LoadAtlas takes it if it asks for that path, and lets the other prefetched atlases go either way.
    void PrefetchAtlas(std::string_view path);
    std::optional<std::string> LoadText(std::string_view path);
    // Drops the store's hold on a texture or atlas; sprites already handed out keep theirs.
    void Unload(std::string_view path);

    void RegisterTemplate(std::string path, TemplateBuilder builder);
    bool HasTemplate(std::string_view path) const;
    // Null when no template has this path.
    GameObject* Instantiate(std::string_view path, World& world, GameObject* parent = nullptr) const;

    // The largest image side taken, in pixels: the card atlases are under 4000 wide, and 8192 is the
    // smallest texture size limit common graphics drivers share.
    static constexpr int MaxImageSide = 8192;

    // Decodes a PNG file into an RGBA texture; null (logged) when it cannot, when the file is another
    // format whatever its name, or when a side is 0 or above MaxImageSide.
    static std::shared_ptr<Texture> DecodePng(const std::string& file);
    // Decodes a PNG or JPEG image held in memory; null (logged) for empty or undecodable bytes, and for
    // a picture whose declared size is 0 or above MaxImageSide a side, refused before it is decoded.
    static std::shared_ptr<Texture> DecodeImage(std::span<const uint8_t> bytes);
    // A relative path of non-empty parts without "." or "..".
    static bool IsSafePath(std::string_view path);

private:
    std::shared_ptr<const SpriteAtlas> ReadAtlas(std::string_view path) const;
    std::optional<std::string> FileFor(std::string_view path, std::string_view extension) const;

    std::string root_;
    std::unordered_map<std::string, std::shared_ptr<const Texture>> textures_;
    std::unordered_map<std::string, std::shared_ptr<const SpriteAtlas>> atlases_;
    std::unordered_map<std::string, std::shared_ptr<const SpriteAtlas>> prefetched_;
    std::unordered_map<std::string, TemplateBuilder> templates_;
};

}  // namespace Engine
