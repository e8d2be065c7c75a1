/*
 * Hashes text with a table-driven CRC-32 and converts such hashes to and from hex. The table is
 * built at compile time, and hashing then takes one lookup per byte.
 */
#include "Crc32Helper.h"

#include <array>
#include <stdexcept>

#include "Tarrow/Utilities/TextFormat.h"

namespace Tarrow {

namespace {

constexpr std::array<std::uint32_t, 256> MakeTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
        std::uint32_t c = n;
        // Bits are taken lowest first, so this is the reflected form of the polynomial and the
        // shifts go right.
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}

constexpr auto kTable = MakeTable();

bool IsWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

std::uint32_t Crc32Helper::ComputeHash(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : text) crc = kTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
    // The start value and this final inversion belong to the standard; an empty text gives
    // ~0xFFFFFFFF = 0.
    return ~crc;
}

std::string Crc32Helper::ComputeHexHash(std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::uint32_t value = ComputeHash(text);
    std::string out;
    // The body runs before the test, so a hash of zero yields "0" and not an empty text. Digits
    // come out lowest first, hence the insertion at the front.
    do {
        out.insert(out.begin(), kHex[value & 0xF]);
        value >>= 4;
    } while (value != 0);
    return out;
}

std::uint32_t Crc32Helper::ParseUint(std::string_view hexHash) {
    while (!hexHash.empty() && IsWhiteSpace(hexHash.front())) hexHash.remove_prefix(1);
    while (!hexHash.empty() && IsWhiteSpace(hexHash.back())) hexHash.remove_suffix(1);
    if (hexHash.empty()) throw FormatException("Input string was not in a correct format.");
    std::uint64_t value = 0;
    for (char c : hexHash) {
        int digit = (c >= '0' && c <= '9')   ? c - '0'
                    : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                    : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                             : -1;
        if (digit < 0) throw FormatException("Input string was not in a correct format.");
        value = value * 16 + static_cast<std::uint64_t>(digit);
        // Checked after each digit, so the 64-bit value stays below 2^36 before the check and
        // cannot wrap however long the text is. Leading zeros are harmless.
        if (value > 0xFFFFFFFFu)
            throw std::overflow_error("Value was either too large or too small for a UInt32.");
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace Tarrow
