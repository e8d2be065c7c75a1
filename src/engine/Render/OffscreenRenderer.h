#pragma once
// The back end without a display: an SDL software renderer drawing into a memory surface of the device
// screen's size. Frames can be saved as PNG and single pixels read back.

#include <string>

#include "engine/Render/SdlRenderer.h"

struct SDL_Surface;

namespace Engine {

class OffscreenRenderer final : public SdlRenderer {
public:
    OffscreenRenderer(int width, int height);
    ~OffscreenRenderer() override;

    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void Resize(int width, int height) override;

    // The surface as drawn so far; false (logged) when it cannot be written.
    bool SavePng(const std::string& path) const;
    // Transparent black outside the surface.
    Color PixelAt(int x, int y) const;

private:
    void Make();
    void FreeSurface();

    int width_;
    int height_;
    SDL_Surface* surface_ = nullptr;
};

}  // namespace Engine
