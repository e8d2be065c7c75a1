/*
 * Wraps a texture's RGBA pixels in a temporary SDL surface and saves that, without copying the
 * pixels.
 */
#include "engine/Assets/PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/LogSink.h"

namespace Engine {

bool PngWriter::Write(const Texture& texture, const std::string& path) {
    const auto& pixels = texture.Pixels();
    const int width = texture.Width(), height = texture.Height();
    // The buffer must match the size exactly, since SDL reads height rows of width * 4 bytes from
    // it: 2 x 2 needs 16.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height * 4) {
        Platform::LogSink::Instance().Error("Cannot write '" + path + "': the picture is empty");
        return false;
    }
    // SDL only reads the pixels through the surface it wraps around them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels.data()), width, height,
                                                              32, width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, path.c_str()) == 0;
    if (!saved) Platform::LogSink::Instance().Error("Cannot write '" + path + "': " + SDL_GetError());
    // Frees the wrapper alone; the pixels still belong to the texture.
    if (surface) SDL_FreeSurface(surface);
    return saved;
}

}  // namespace Engine
