/*
 * Holds an image's pixels in memory, either given outright or read through a callback when first
 * needed. Textures made with pixels start out loaded, while those made from a source fill pixels_
 * inside Pixels(), which PixelAt also goes through. DropPixels returns a sourced texture to the
 * unread state, so the next access reads it again. The mutex guards the pixels, the loaded flag
 * and the one-time first reading.
 */
#include "engine/Render/Texture.h"

#include <string>
#include <utility>

#include "platform/LogSink.h"

namespace Engine {

namespace {

bool FitsSize(int width, int height, const std::vector<uint8_t>& pixels) {
    // The signs are checked first because a negative size would turn huge as size_t. The cast
    // keeps the product out of int: 30000 × 30000 × 4 is 3.6 billion, beyond 32 bits.
    return width >= 0 && height >= 0 && pixels.size() == static_cast<size_t>(width) * height * 4;
}

void LogWrongSize(int width, int height, size_t bytes) {
    Platform::LogSink::Instance().Error("Texture of " + std::to_string(width) + " x " +
                                        std::to_string(height) + " pixels given " + std::to_string(bytes) +
                                        " bytes");
}

}  // namespace

Texture::Texture(int width, int height, std::vector<uint8_t> pixels, Key)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

Texture::Texture(int width, int height, PixelSource source, PixelSource first, Key)
    : width_(width), height_(height), source_(std::move(source)), first_(std::move(first)), loaded_(false) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> pixels) {
    if (!FitsSize(width, height, pixels)) {
        LogWrongSize(width, height, pixels.size());
        pixels.assign(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4, 0);
    }
    return std::make_shared<Texture>(std::max(width, 0), std::max(height, 0), std::move(pixels), Key{});
}

std::shared_ptr<Texture> Texture::FromSource(int width, int height, PixelSource source, PixelSource first) {
    return std::make_shared<Texture>(std::max(width, 0), std::max(height, 0), std::move(source),
                                     std::move(first), Key{});
}

std::shared_ptr<Texture> Texture::Filled(int width, int height, Color color) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    const uint8_t rgba[4] = {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                             Color::ToByte(color.a)};
    // Bytes cycle through the four channels: byte 6 takes rgba[2], the blue of the second pixel.
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
    return Create(width, height, std::move(pixels));
}

const std::vector<uint8_t>& Texture::Pixels() const {
    std::lock_guard lock(mutex_);
    if (loaded_) return pixels_;
    // The exchange empties first_ before calling it, so it serves one reading and later ones use
    // source_. The lock is held throughout: other threads wait for the result, and a source must
    // not call back into this texture.
    pixels_ = first_ ? std::exchange(first_, nullptr)() : source_();
    if (!FitsSize(width_, height_, pixels_)) {
        // The source logged why; a wrong-sized reading is ours to log.
        if (!pixels_.empty()) LogWrongSize(width_, height_, pixels_.size());
        pixels_.assign(static_cast<size_t>(width_) * height_ * 4, 0);
    }
    // Set after a failed reading too, so the source is not called again on each access, only after
    // DropPixels.
    loaded_ = true;
    return pixels_;
}

bool Texture::HasPixels() const {
    std::lock_guard lock(mutex_);
    return loaded_;
}

void Texture::DropPixels() const {
    if (!source_) return;
    std::lock_guard lock(mutex_);
    // A reading still under way in the background is let go with it.
    first_ = nullptr;
    loaded_ = false;
    // Swapping with an empty vector releases the memory; clear() would keep the capacity.
    std::vector<uint8_t>().swap(pixels_);
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const uint8_t* p = &Pixels()[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace Engine
