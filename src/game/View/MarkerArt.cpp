/*
 * Paints the disc pixel by pixel into an RGBA buffer and makes a texture of it.
 */
#include "game/View/MarkerArt.h"

#include <cmath>
#include <vector>

namespace Hearts {

std::shared_ptr<Engine::Texture> MarkerArt::ArrowDisc(bool pointLeft) {
    std::vector<uint8_t> pixels(Pixels * Pixels * 4, 0);
    for (int py = 0; py < Pixels; ++py)
        for (int px = 0; px < Pixels; ++px) {
            // Pixel centres map to -1..1: px 0 gives -0.992, px 127 gives 0.992.
            float x = (static_cast<float>(px) + 0.5f) / Pixels * 2 - 1;
            const float y = (static_cast<float>(py) + 0.5f) / Pixels * 2 - 1;
            if (x * x + y * y > 1) continue;
            if (pointLeft) x = -x;
            // A triangle with its tip at x = 0.55, widening to a half height of 0.54 at x = -0.35.
            const bool arrow = x > -0.35f && x < 0.55f && std::abs(y) < (0.55f - x) * 0.6f;
            uint8_t* p = &pixels[(py * Pixels + px) * 4];
            p[0] = p[1] = p[2] = 255;
            p[3] = arrow ? 0 : 255;
        }
    return Engine::Texture::Create(Pixels, Pixels, std::move(pixels));
}

}  // namespace Hearts
