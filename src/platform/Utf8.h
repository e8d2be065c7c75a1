#pragma once
// UTF-8 text helpers. Decoding never fails: each ill-formed part (a stray byte, an overlong form, a
// surrogate, a cut-off sequence) becomes one U+FFFD, the maximal-subpart rule of the Unicode standard.

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform {

class Utf8 {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    static bool IsValid(std::string_view text);

    // The code point starting at `position`, which moves past it.
    static char32_t Decode(std::string_view text, std::size_t& position);

    // Calls `unit(char16_t)` for every UTF-16 code unit of the text, surrogate pairs in order.
    template <typename UnitFunction>
    static void ForEachUtf16Unit(std::string_view text, UnitFunction&& unit) {
        for (std::size_t position = 0; position < text.size();) {
            char32_t code = Decode(text, position);
            if (code < 0x10000) {
                unit(static_cast<char16_t>(code));
            } else {
                code -= 0x10000;
                unit(static_cast<char16_t>(0xD800 + (code >> 10)));
                unit(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
            }
        }
    }

    static std::u16string ToUtf16(std::string_view text);

    // At most `maxBytes` of the text for a log line, cut at a character boundary, with the full size
    // named when anything was cut.
    static std::string Excerpt(std::string_view text, std::size_t maxBytes = 200);
};

}  // namespace Platform
