#include "engine/Assets/JpegHeader.h"

namespace Engine {

namespace {

constexpr uint8_t kMarker = 0xFF;
constexpr uint8_t kStartOfImage = 0xD8, kEndOfImage = 0xD9, kStartOfScan = 0xDA;

uint32_t BigEndian16(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t(bytes[at]) << 8 | uint32_t(bytes[at + 1]);
}

// The frame headers of every coding process; C4, C8 and CC share their range but are other segments.
bool IsFrameHeader(uint8_t marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Markers that stand alone, without a length.
bool StandsAlone(uint8_t marker) {
    return marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7);
}

}  // namespace

std::optional<JpegHeader> JpegHeader::Read(std::span<const uint8_t> bytes) {
    if (bytes.size() < 4 || bytes[0] != kMarker || bytes[1] != kStartOfImage) return std::nullopt;
    size_t at = 2;
    while (at < bytes.size()) {
        if (bytes[at] != kMarker) return std::nullopt;
        while (at < bytes.size() && bytes[at] == kMarker) ++at;  // fill bytes
        if (at >= bytes.size()) return std::nullopt;
        const uint8_t marker = bytes[at++];
        if (StandsAlone(marker)) continue;
        if (marker == kEndOfImage || marker == kStartOfScan || at + 2 > bytes.size()) return std::nullopt;
        const uint32_t length = BigEndian16(bytes, at);
        if (length < 2 || at + length > bytes.size()) return std::nullopt;
        if (IsFrameHeader(marker)) {
            // Precision, then height and width.
            if (length < 7) return std::nullopt;
            return JpegHeader{BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 3)};
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace Engine
