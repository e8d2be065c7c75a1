#pragma once
// Named sprites cut from one texture, as the asset store loads them ("CardFaces/Set0-Atlas").

#include <string>
#include <string_view>
#include <vector>

#include "engine/World/Sprite.h"

namespace Engine {

class SpriteAtlas {
public:
    SpriteAtlas(std::string name, std::vector<Sprite> sprites);

    const std::string& Name() const { return name_; }
    size_t Count() const { return sprites_.size(); }
    const std::vector<Sprite>& Sprites() const { return sprites_; }
    // The first sprite with exactly this name, else null.
    const Sprite* Find(std::string_view name) const;

private:
    std::string name_;
    std::vector<Sprite> sprites_;
};

}  // namespace Engine
