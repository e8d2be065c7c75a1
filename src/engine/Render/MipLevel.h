#pragma once
// A texture's pixels at a level of detail: level 0 the texture itself, each level after it half the size
// of the one before (rounded up), every pixel the alpha-weighted mean of the 2 x 2 it covers, so that
// clear texels beside a card's edge do not darken it.

#include <cstdint>
#include <vector>

namespace Engine {

class Texture;

class MipLevel {
public:
    // `texture` must outlive a level 0 result, which reads its pixels in place.
    static MipLevel Of(const Texture& texture, int level);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return shared_ ? *shared_ : own_; }

    // One level down from `pixels` of width × height.
    static std::vector<uint8_t> Halved(const std::vector<uint8_t>& pixels, int width, int height);

private:
    int width_ = 0;
    int height_ = 0;
    const std::vector<uint8_t>* shared_ = nullptr;
    std::vector<uint8_t> own_;
};

}  // namespace Engine
