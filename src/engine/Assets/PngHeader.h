#pragma once
// The size a PNG file declares in its first chunk, read without decoding: enough to tell a PNG from
// another format and to refuse an oversized image before anything is allocated for it.

#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

struct PngHeader {
    uint32_t Width = 0;
    uint32_t Height = 0;

    // None unless the bytes start with the PNG signature and an IHDR chunk.
    static std::optional<PngHeader> Read(std::span<const uint8_t> bytes);
};

}  // namespace Engine
