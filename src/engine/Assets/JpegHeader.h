#pragma once
// The size a JPEG stream declares in its frame header, found by walking its markers without decoding:
// enough to refuse an oversized picture before the decoder allocates for it.

#include <cstdint>
#include <optional>
#include <span>

namespace Engine {

struct JpegHeader {
    uint32_t Width = 0;
    uint32_t Height = 0;

    // None unless the bytes start a JPEG stream whose frame header comes before its first scan.
    static std::optional<JpegHeader> Read(std::span<const uint8_t> bytes);
};

}  // namespace Engine
