#pragma once
// An RGBA image in memory (4 bytes a pixel: r, g, b, a; rows top to bottom), shared by the sprites cut from
// it. Renderers upload it on first use and keep their copy while the texture lives, so a texture is always
// held by a shared_ptr (Create makes one).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Render/Color.h"

namespace Engine {

class Texture : public std::enable_shared_from_this<Texture> {
    struct Key {
        explicit Key() = default;
    };

public:
    // Pixels must hold width × height × 4 bytes; a wrong size gives an empty (transparent) image.
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> pixels);
    static std::shared_ptr<Texture> Filled(int width, int height, Color color);

    Texture(int width, int height, std::vector<uint8_t> pixels, Key);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Transparent outside the image.
    Color PixelAt(int x, int y) const;

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
};

}  // namespace Engine
