#pragma once
// Sprites over whole textures, and a texture scaled by a factor with one of three filters.

#include <memory>

#include "engine/Render/Texture.h"
#include "engine/World/Sprite.h"

namespace Tarrow {

class TextureExtensions {
public:
    enum class ImageFilterMode { Nearest = 0, Biliner = 1, Average = 2 };
    // The largest side ResizeTexture makes.
    static constexpr int MaxSize = 16384;

    // A sprite over the whole texture, pivot in the centre.
    static Engine::Sprite ToSprite(std::shared_ptr<const Engine::Texture> texture);

    // A new RGBA texture of the source's size times pScale, each side rounded half to even. Pixels are
    // taken from the bottom-left corner, row by row. std::invalid_argument for a scale that gives a
    // negative, non-finite or larger size than MaxSize; an unknown mode leaves every pixel transparent.
    static std::shared_ptr<Engine::Texture> ResizeTexture(const Engine::Texture& pSource,
                                                          ImageFilterMode pFilterMode, float pScale);
};

}  // namespace Tarrow
