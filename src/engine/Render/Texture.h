#pragma once
// An RGBA image in memory (4 bytes a pixel: r, g, b, a; rows top to bottom), shared by the sprites cut from
// it. Renderers upload it on first use and keep their copy while the texture lives, so a texture is always
// held by a shared_ptr (Create makes one).
//
// A texture read from a file knows its size at once and its pixels only when something first reads them
// (a renderer drawing it): what is never drawn, such as the background of the other orientation, is never
// decoded. Its pixels may also be dropped once a renderer holds its own copy, and are read again from the
// file if anything asks for them later, so one decoded copy of each image stays in memory.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/Render/Color.h"

namespace Engine {

class Texture : public std::enable_shared_from_this<Texture> {
    struct Key {
        explicit Key() = default;
    };

public:
    // Reads a texture's pixels again; width × height × 4 bytes, or none when it cannot (logged by it).
    using PixelSource = std::function<std::vector<uint8_t>()>;

    // Pixels must hold width × height × 4 bytes; a wrong size gives an empty (transparent) image.
    static std::shared_ptr<Texture> Create(int width, int height, std::vector<uint8_t> pixels);
    static std::shared_ptr<Texture> Filled(int width, int height, Color color);
    // Pixels from `source` when first read, and again after DropPixels. `first`, when given, brings the
    // first reading (one started in the background) in place of a call of `source`.
    static std::shared_ptr<Texture> FromSource(int width, int height, PixelSource source,
                                               PixelSource first = nullptr);

    Texture(int width, int height, std::vector<uint8_t> pixels, Key);
    Texture(int width, int height, PixelSource source, PixelSource first, Key);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Read from the source when they are not in memory; a source that fails gives transparent pixels.
    // The reference holds until DropPixels.
    const std::vector<uint8_t>& Pixels() const;
    // Transparent outside the image.
    Color PixelAt(int x, int y) const;

    // Whether the pixels are in memory now.
    bool HasPixels() const;
    // Frees the pixels of a texture that can read them again (one from a source); no effect on others.
    void DropPixels() const;
    bool CanDropPixels() const { return static_cast<bool>(source_); }

private:
    int width_;
    int height_;
    PixelSource source_;
    mutable PixelSource first_;
    mutable std::mutex mutex_;
    mutable bool loaded_ = true;
    mutable std::vector<uint8_t> pixels_;
};

}  // namespace Engine
