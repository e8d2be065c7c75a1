#pragma once
// A texture's pixels as the software rasterizer reads them: one 32-bit word a pixel (r in the low byte,
// then g, b, a) with the colour multiplied by alpha, so filtering between a card's edge and the clear
// texels around it does not darken the edge, and a blend is one multiply-add a channel.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/Render/RectF.h"

namespace Engine {

class Texture;

class PremultipliedImage {
public:
    explicit PremultipliedImage(const Texture& texture);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const uint32_t* Row(int y) const { return texels_.data() + static_cast<size_t>(y) * width_; }
    // Every texel has full alpha.
    bool Opaque() const { return opaque_; }

    // How many texels in from its edges a region is opaque: the smallest d such that the region less a
    // border of d texels has full alpha everywhere (a card with rounded corners: about their radius).
    // −1 when the region is not whole texels within the image, or not opaque even at its middle.
    int OpaqueInset(const RectF& region) const;
    // The texel that every texel of a region holds (a flat-coloured slice of a picture), or none when
    // they differ or the region is not whole texels within the image.
    std::optional<uint32_t> UniformTexel(const RectF& region) const;
    // Whether a region is whole texels within the image.
    bool WholeTexels(const RectF& region) const;
    // A region of whole texels turned over its diagonal: texel (x, y) of the result is texel
    // (region.x + y, region.y + x) of this. A quarter-turned card then reads its texels along rows.
    PremultipliedImage Transposed(const RectF& region) const;

    // Straight r, g, b, a bytes to a premultiplied word.
    static uint32_t Premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a);

private:
    PremultipliedImage(int width, int height);

    int width_;
    int height_;
    bool opaque_ = true;
    std::vector<uint32_t> texels_;
};

}  // namespace Engine
