#pragma once

#include <string>

namespace Tarrow {

// An image asset as configuration records name it: its GUID and pixel size.
struct TextureReference {
    std::string Guid;
    int Width = 0;
    int Height = 0;
};

}  // namespace Tarrow
