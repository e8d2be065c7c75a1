#include "engine/Render/OffscreenRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "platform/LogSink.h"

namespace Engine {

OffscreenRenderer::OffscreenRenderer(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    Make();
}

OffscreenRenderer::~OffscreenRenderer() {
    SetSdlRenderer(nullptr);
    FreeSurface();
}

void OffscreenRenderer::FreeSurface() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

void OffscreenRenderer::Make() {
    SetSdlRenderer(nullptr);
    FreeSurface();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    if (!renderer)
        Platform::LogSink::Instance().Error("Offscreen renderer of " + std::to_string(width_) + " x " +
                                            std::to_string(height_) + ": " + SDL_GetError());
    SetSdlRenderer(renderer);
}

void OffscreenRenderer::Resize(int width, int height) {
    width_ = std::max(width, 1);
    height_ = std::max(height, 1);
    Make();
}

bool OffscreenRenderer::SavePng(const std::string& path) const {
    if (!surface_ || IMG_SavePNG(surface_, path.c_str()) != 0) {
        Platform::LogSink::Instance().Error("Cannot save the screenshot '" + path +
                                            "': " + (surface_ ? SDL_GetError() : "no surface"));
        return false;
    }
    return true;
}

Color OffscreenRenderer::PixelAt(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const auto* row =
        static_cast<const uint8_t*>(surface_->pixels) + static_cast<size_t>(y) * surface_->pitch;
    const uint8_t* p = row + static_cast<size_t>(x) * 4;
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace Engine
