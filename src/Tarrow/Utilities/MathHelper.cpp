/*
 * Turns numbers into fixed-width hex and binary text, and holds two small integer helpers.
 */
#include "MathHelper.h"

namespace Tarrow {

namespace {

std::string LowHexDigits(std::uint32_t num, int digits) {
    std::string out(static_cast<size_t>(digits), '0');
    // Fills from the right, four bits a step; higher digits are dropped, so 0x1AB in two digits
    // gives "AB".
    for (int i = digits - 1; i >= 0; --i, num >>= 4)
        out[static_cast<size_t>(i)] = MathHelper::DecimalToHexChar(num & 0xF);
    return out;
}

}  // namespace

std::string MathHelper::DecimalToHex8(std::uint32_t num) {
    return LowHexDigits(num, 2);
}
std::string MathHelper::DecimalToHex24(std::uint32_t num) {
    return LowHexDigits(num, 6);
}
std::string MathHelper::DecimalToHex32(std::uint32_t num) {
    return LowHexDigits(num, 8);
}

std::string MathHelper::IntToBinary(std::uint32_t val, int bits) {
    std::string out;
    for (int remaining = bits; remaining > 0; --remaining) {
        // Spaces part the bytes counted from the low end: 5 in 12 bits gives "0000 00000101".
        if (remaining == 8 || remaining == 16 || remaining == 24) out += ' ';
        // Places above 32 print 0, because shifting by the full width is undefined.
        bool bit = remaining <= 32 && ((val >> (remaining - 1)) & 1u);
        out += bit ? '1' : '0';
    }
    return out;
}

std::int64_t MathHelper::BytesToMBytes(std::int64_t bytes) {
    return bytes / (std::int64_t{1} << 20);
}

int MathHelper::Repeat(int value, int length) {
    // With length 3 the steps run 0, 1, 2, 0.
    return value + 1 >= length ? 0 : value + 1;
}

}  // namespace Tarrow
