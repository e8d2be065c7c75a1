#pragma once
// Base64 as RFC 4648 section 4: the standard alphabet, "=" padding, no line breaks. Decoding is strict
// (no white space, padding only at the end, unused bits zero) and raises std::invalid_argument otherwise.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    static std::vector<std::uint8_t> Decode(std::string_view text);
    // Decoded bytes as a string (the stores keep UTF-8 text this way).
    static std::string DecodeToString(std::string_view text);
};

}  // namespace Platform
