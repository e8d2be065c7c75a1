#pragma once
// Owns an SDL surface (RGBA32 once loaded through LoadRgba).

#include <SDL.h>

#include <filesystem>
#include <utility>

class SdlSurface {
public:
    SdlSurface() = default;
    explicit SdlSurface(SDL_Surface* surface) : surface_(surface) {}
    SdlSurface(SdlSurface&& other) noexcept : surface_(std::exchange(other.surface_, nullptr)) {}
    SdlSurface& operator=(SdlSurface&& other) noexcept {
        std::swap(surface_, other.surface_);
        return *this;
    }
    SdlSurface(const SdlSurface&) = delete;
    SdlSurface& operator=(const SdlSurface&) = delete;
    ~SdlSurface() {
        if (surface_) SDL_FreeSurface(surface_);
    }

    SDL_Surface* Get() const { return surface_; }

    // A PNG file as RGBA; raises CardArtError when it cannot be read.
    static SdlSurface LoadRgba(const std::filesystem::path& file);
    // A blank (transparent) RGBA surface.
    static SdlSurface Blank(int width, int height);
    // A copy of a rectangle of this surface.
    SdlSurface Crop(const SDL_Rect& rect) const;
    // Writes an RGBA32 surface as a PNG with no row filters: the game decodes an unfiltered image in
    // about half the time, and for card art the file is no larger. Raises CardArtError when it cannot.
    void SavePng(const std::filesystem::path& file) const;
    // The bounding box of the largest connected patch of visible pixels.
    SDL_Rect LargestPatch() const;

private:
    SDL_Surface* surface_ = nullptr;
};
