#pragma once
// Writes a texture's pixels as a PNG file, for handing a picture to the operating system.

#include <string>

#include "engine/Render/Texture.h"

namespace Engine {

class PngWriter {
public:
    // False (logged) when the texture is empty or the file cannot be written.
    static bool Write(const Texture& texture, const std::string& path);
};

}  // namespace Engine
