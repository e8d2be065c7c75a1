#pragma once
// CRC-32 of IEEE 802.3 and zlib over a text's UTF-8 bytes.

#include <cstdint>
#include <string>
#include <string_view>

namespace Tarrow {

class Crc32Helper {
public:
    static std::uint32_t ComputeHash(std::string_view text);
    // Lower-case hex without leading zeros.
    static std::string ComputeHexHash(std::string_view text);
    // Hex digits only (no prefix), surrounding white space allowed; FormatException for any other text,
    // std::overflow_error above 32 bits.
    static std::uint32_t ParseUint(std::string_view hexHash);
};

}  // namespace Tarrow
