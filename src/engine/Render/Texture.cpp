#include "engine/Render/Texture.h"

#include <string>

#include "platform/LogSink.h"

namespace Engine {

Texture::Texture(int width, int height, std::vector<uint8_t> pixels, Key)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

std::shared_ptr<Texture> Texture::Create(int width, int height, std::vector<uint8_t> pixels) {
    if (width < 0 || height < 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
        Platform::LogSink::Instance().Error("Texture of " + std::to_string(width) + " x " +
                                            std::to_string(height) + " pixels given " +
                                            std::to_string(pixels.size()) + " bytes");
        pixels.assign(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0) * 4, 0);
    }
    return std::make_shared<Texture>(std::max(width, 0), std::max(height, 0), std::move(pixels), Key{});
}

std::shared_ptr<Texture> Texture::Filled(int width, int height, Color color) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    const uint8_t rgba[4] = {Color::ToByte(color.r), Color::ToByte(color.g), Color::ToByte(color.b),
                             Color::ToByte(color.a)};
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = rgba[i % 4];
    return Create(width, height, std::move(pixels));
}

Color Texture::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

}  // namespace Engine
