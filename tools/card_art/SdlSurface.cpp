#include "SdlSurface.h"

#include <SDL_image.h>

#include <algorithm>
#include <string>
#include <vector>

#include "CardArtError.h"

SdlSurface SdlSurface::LoadRgba(const std::filesystem::path& file) {
    SdlSurface loaded(IMG_Load(file.c_str()));
    if (!loaded.Get()) throw CardArtError("cannot read " + file.string() + ": " + IMG_GetError());
    SdlSurface rgba(SDL_ConvertSurfaceFormat(loaded.Get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba.Get()) throw CardArtError("cannot convert " + file.string() + ": " + SDL_GetError());
    return rgba;
}

SdlSurface SdlSurface::Blank(int width, int height) {
    SdlSurface blank(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!blank.Get()) throw CardArtError(std::string("cannot make a surface: ") + SDL_GetError());
    SDL_FillRect(blank.Get(), nullptr, 0);
    return blank;
}

SdlSurface SdlSurface::Crop(const SDL_Rect& rect) const {
    SdlSurface cropped = Blank(rect.w, rect.h);
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_Rect source = rect;
    SDL_BlitSurface(surface_, &source, cropped.Get(), nullptr);
    return cropped;
}

SDL_Rect SdlSurface::LargestPatch() const {
    const int w = surface_->w, h = surface_->h;
    auto visible = [&](int x, int y) {
        const auto* row =
            static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
        return row[x * 4 + 3] > 16;
    };
    std::vector<bool> seen(static_cast<size_t>(w) * h, false);
    std::vector<int> stack;
    SDL_Rect best{0, 0, w, h};
    size_t bestCount = 0;
    for (int start = 0; start < w * h; ++start) {
        if (seen[start] || !visible(start % w, start / w)) continue;
        size_t count = 0;
        int left = w, top = h, right = -1, bottom = -1;
        stack.assign(1, start);
        seen[start] = true;
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            const int x = at % w, y = at / w;
            ++count;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
            const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : around) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const int next = ny * w + nx;
                if (!seen[next] && visible(nx, ny)) {
                    seen[next] = true;
                    stack.push_back(next);
                }
            }
        }
        if (count > bestCount) {
            bestCount = count;
            best = {left, top, right - left + 1, bottom - top + 1};
        }
    }
    return best;
}
