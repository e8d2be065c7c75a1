/*
 * Loads, copies, measures and writes card images as SDL surfaces. Pixels are brought to RGBA32 on
 * loading, and the measuring and PNG writing rely on that layout of four bytes with alpha last.
 * Failures to load, create or write surface as CardArtError carrying the file or SDL's message.
 */
#include "SdlSurface.h"

#include <SDL_image.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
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
    // Without blending, the blit copies colour and alpha unchanged; blending onto the transparent
    // target would darken half-transparent edge pixels. The mode stays set on this surface
    // afterwards, although the method is const.
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    SDL_Rect source = rect;
    // SDL clips the rectangle to the source, so parts of it that lie outside stay transparent in
    // the copy.
    SDL_BlitSurface(surface_, &source, cropped.Get(), nullptr);
    return cropped;
}

void SdlSurface::SavePng(const std::filesystem::path& file) const {
    if (!surface_ || surface_->format->format != SDL_PIXELFORMAT_RGBA32)
        throw CardArtError("cannot write " + file.string() + ": not an RGBA surface");
    // The simplified writer takes no filter choice: the full one does.
    FILE* out = std::fopen(file.c_str(), "wb");
    if (!out) throw CardArtError("cannot write " + file.string());
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, which then returns non-zero. A failure
    // in any png call below therefore lands in this branch, which frees the structs, closes the
    // file and throws.
    if (!png || !info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(out);
        throw CardArtError("cannot write " + file.string());
    }
    png_init_io(png, out);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface_->w), static_cast<png_uint_32>(surface_->h), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    SDL_LockSurface(surface_);
    // Rows are stepped by pitch, not by width times four, because SDL may pad each row.
    for (int y = 0; y < surface_->h; ++y)
        png_write_row(
            png, static_cast<png_const_bytep>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch);
    SDL_UnlockSurface(surface_);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only on closing, so a full disk can first show here.
    if (std::fclose(out) != 0) throw CardArtError("cannot write " + file.string());
}

// Flood-fills each patch of visible pixels once and keeps the bounds of the one with the most
// pixels, not the largest box. On a tie the patch met first in row order wins, and with nothing
// visible the whole surface is returned.
SDL_Rect SdlSurface::LargestPatch() const {
    const int w = surface_->w, h = surface_->h;
    auto visible = [&](int x, int y) {
        const auto* row =
            static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
        // Alpha of 16 or less counts as empty, so faint edge haze does not join separate patches.
        return row[x * 4 + 3] > 16;
    };
    std::vector<bool> seen(static_cast<size_t>(w) * h, false);
    std::vector<int> stack;
    SDL_Rect best{0, 0, w, h};
    size_t bestCount = 0;
    // Pixels are numbered row by row: in an image 10 wide, 23 is x 3, y 2.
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
            // Only side neighbours connect; pixels touching at a corner belong to separate
            // patches.
            const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : around) {
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const int next = ny * w + nx;
                if (!seen[next] && visible(nx, ny)) {
                    // Marked when pushed, not when popped, so a pixel with several visited
                    // neighbours enters the stack just once.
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
