/*
 * Checks the fixed first 16 bytes of a PNG, then takes the two big-endian numbers behind them as
 * width and height, without judging their range.
 */
#include "engine/Assets/PngHeader.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

constexpr std::array<uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 8> kHeaderChunk{0, 0, 0, 13, 'I', 'H', 'D', 'R'};  // length, then type

uint32_t BigEndian(std::span<const uint8_t> bytes) {
    return uint32_t(bytes[0]) << 24 | uint32_t(bytes[1]) << 16 | uint32_t(bytes[2]) << 8 | uint32_t(bytes[3]);
}

}  // namespace

std::optional<PngHeader> PngHeader::Read(std::span<const uint8_t> bytes) {
    // 8 + 8 + 8 = 24 bytes: signature, chunk length and type, then both sides.
    constexpr size_t kSize = kSignature.size() + kHeaderChunk.size() + 8;
    if (bytes.size() < kSize || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin()) ||
        !std::equal(kHeaderChunk.begin(), kHeaderChunk.end(), bytes.begin() + kSignature.size()))
        return std::nullopt;
    // Bytes 0, 0, 1, 44 give 256 + 44 = 300.
    return PngHeader{BigEndian(bytes.subspan(16, 4)), BigEndian(bytes.subspan(20, 4))};
}

}  // namespace Engine
