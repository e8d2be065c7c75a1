#pragma once
// Hex digits and small number helpers of the UI texts. Hex output is upper case.

#include <cstdint>
#include <string>

namespace Tarrow {

class MathHelper {
public:
    // 15 for anything that is not a hex digit.
    static constexpr int HexToDecimal(char ch) {
        if (ch >= '0' && ch <= '9') return ch - '0';
        if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
        if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
        return 15;
    }
    // "F" above 15 (and for negatives, which have no digit either).
    static constexpr char DecimalToHexChar(int num) {
        if (num >= 0 && num <= 9) return static_cast<char>('0' + num);
        if (num >= 10 && num <= 15) return static_cast<char>('A' + num - 10);
        return 'F';
    }
    static std::string DecimalToHex8(std::uint32_t num);
    static std::string DecimalToHex24(std::uint32_t num);
    static std::string DecimalToHex32(std::uint32_t num);
    static std::string IntToBinary(std::uint32_t val, int bits);
    static std::int64_t BytesToMBytes(std::int64_t bytes);
    static int Repeat(int value, int length);
};

}  // namespace Tarrow
