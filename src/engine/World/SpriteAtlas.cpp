/*
 * Owns a list of sprites and finds them by name in a linear scan.
 */
#include "engine/World/SpriteAtlas.h"

namespace Engine {

SpriteAtlas::SpriteAtlas(std::string name, std::vector<Sprite> sprites)
    : name_(std::move(name)), sprites_(std::move(sprites)) {}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    // The result points into this atlas's own list.
    for (const Sprite& sprite : sprites_)
        if (sprite.Name() == name) return &sprite;
    return nullptr;
}

}  // namespace Engine
