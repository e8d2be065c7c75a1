/*
 * Converts between bytes and Base64 text, three bytes to four symbols at a time through a 24-bit
 * group. The public overloads only choose the input or output type; EncodeBytes and DecodeInto do
 * the work. Decoding looks symbols up in a table derived from the encoding alphabet, so the two
 * directions cannot disagree.
 */
#include "Base64.h"

#include <array>
#include <stdexcept>

namespace Platform {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
// Cannot clash with a decoded symbol, whose value is at most 63.
constexpr std::uint8_t kInvalid = 0xFF;

// Has an entry for each of the 256 byte values, so decoding can index it with any input byte
// without a range check.
constexpr std::array<std::uint8_t, 256> MakeDecodeTable() {
    std::array<std::uint8_t, 256> table{};
    table.fill(kInvalid);
    for (std::uint8_t i = 0; i < 64; ++i) table[static_cast<unsigned char>(kAlphabet[i])] = i;
    return table;
}
constexpr auto kDecodeTable = MakeDecodeTable();

template <typename Byte>
std::string EncodeBytes(const Byte* data, std::size_t size) {
    // Written through a pointer: appending char by char costs a library call each (the game record,
    // several kilobytes, is encoded after every trick).
    std::string out((size + 2) / 3 * 4, '=');
    // The string is already full of '=', so padding is whatever the code below leaves unwritten.
    char* next = out.data();
    std::size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        // The casts to an unsigned byte stop a negative char from spreading its sign bits over the
        // group.
        std::uint32_t group = static_cast<std::uint8_t>(data[i]) << 16 |
                              static_cast<std::uint8_t>(data[i + 1]) << 8 |
                              static_cast<std::uint8_t>(data[i + 2]);
        *next++ = kAlphabet[group >> 18 & 63];
        *next++ = kAlphabet[group >> 12 & 63];
        *next++ = kAlphabet[group >> 6 & 63];
        *next++ = kAlphabet[group & 63];
    }
    std::size_t rest = size - i;
    if (rest > 0) {
        // One left-over byte gives two symbols, two give three. The byte 0x4D makes the group
        // 0x4D0000, whose top symbols are 19 and 16, hence "TQ==".
        std::uint32_t group = static_cast<std::uint8_t>(data[i]) << 16;
        if (rest == 2) group |= static_cast<std::uint8_t>(data[i + 1]) << 8;
        *next++ = kAlphabet[group >> 18 & 63];
        *next++ = kAlphabet[group >> 12 & 63];
        if (rest == 2) *next = kAlphabet[group >> 6 & 63];
    }
    return out;
}

template <typename Out>
void DecodeInto(std::string_view text, Out& out) {
    if (text.size() % 4 != 0) throw std::invalid_argument("Base64: length is not a multiple of 4");
    std::size_t padding = 0;
    // A non-empty text has at least four characters here, so looking at the last two is within
    // bounds.
    if (!text.empty() && text.back() == '=') padding = text[text.size() - 2] == '=' ? 2 : 1;
    out.reserve(text.size() / 4 * 3 - padding);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        bool last = i + 4 == text.size();
        // Only the last group may be short. A '=' anywhere else is looked up as a symbol and
        // rejected as invalid.
        std::size_t symbols = last ? 4 - padding : 4;
        std::uint32_t group = 0;
        for (std::size_t k = 0; k < 4; ++k) {
            std::uint8_t value = 0;
            if (k < symbols) {
                value = kDecodeTable[static_cast<unsigned char>(text[i + k])];
                if (value == kInvalid) throw std::invalid_argument("Base64: invalid character");
            }
            // Padded places shift in zeros, so the bytes sit at the same positions in a short
            // group as in a full one.
            group = group << 6 | value;
        }
        // "TQ==" gives 0x4D0000 and one byte, 0x4D. "TR==" gives 0x4D1000, whose low 16 bits are
        // not zero, so it is refused below.
        out.push_back(static_cast<typename Out::value_type>(group >> 16 & 0xFF));
        if (symbols > 2) out.push_back(static_cast<typename Out::value_type>(group >> 8 & 0xFF));
        if (symbols > 3) out.push_back(static_cast<typename Out::value_type>(group & 0xFF));
        // Bits that padding cuts off must be zero, or two texts would decode to the same bytes.
        if ((symbols == 2 && (group & 0xFFFF) != 0) || (symbols == 3 && (group & 0xFF) != 0))
            throw std::invalid_argument("Base64: non-zero bits before padding");
    }
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    return EncodeBytes(bytes.data(), bytes.size());
}

std::string Base64::Encode(std::string_view bytes) {
    return EncodeBytes(bytes.data(), bytes.size());
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    std::vector<std::uint8_t> out;
    // If this throws, the bytes decoded so far are discarded with the local buffer.
    DecodeInto(text, out);
    return out;
}

std::string Base64::DecodeToString(std::string_view text) {
    std::string out;
    DecodeInto(text, out);
    return out;
}

}  // namespace Platform
