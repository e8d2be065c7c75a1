#include "engine/Render/PremultipliedImage.h"

#include "engine/Render/Texture.h"

namespace Engine {

namespace {

uint32_t Scale(uint8_t channel, uint8_t alpha) {
    return (static_cast<uint32_t>(channel) * alpha + 127) / 255;
}

}  // namespace

uint32_t PremultipliedImage::Premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return Scale(r, a) | Scale(g, a) << 8 | Scale(b, a) << 16 | static_cast<uint32_t>(a) << 24;
}

PremultipliedImage::PremultipliedImage(const Texture& texture)
    : width_(texture.Width()), height_(texture.Height()), texels_(static_cast<size_t>(width_) * height_) {
    const uint8_t* p = texture.Pixels().data();
    for (uint32_t& texel : texels_) {
        const uint8_t a = p[3];
        if (a == 255)
            texel = p[0] | p[1] << 8 | p[2] << 16 | 0xFF000000u;
        else {
            texel = Premultiply(p[0], p[1], p[2], a);
            opaque_ = false;
        }
        p += 4;
    }
}

}  // namespace Engine
