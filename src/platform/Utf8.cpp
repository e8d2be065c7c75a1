#include "Utf8.h"

namespace Platform {

namespace {

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t Utf8::Decode(std::string_view text, std::size_t& position) {
    auto lead = static_cast<unsigned char>(text[position++]);
    if (lead < 0x80) return lead;

    std::size_t length;
    char32_t code;
    // The second byte's range excludes overlong forms, surrogates and values above U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return kReplacement;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (position >= text.size()) return kReplacement;
        auto byte = static_cast<unsigned char>(text[position]);
        if (i == 1 ? (byte < low || byte > high) : !IsContinuation(byte)) return kReplacement;
        code = code << 6 | (byte & 0x3F);
        ++position;
    }
    return code;
}

bool Utf8::IsValid(std::string_view text) {
    for (std::size_t position = 0; position < text.size();) {
        std::size_t start = position;
        if (Decode(text, position) == kReplacement) {
            // U+FFFD written out as its own three bytes is valid text.
            if (text.substr(start, position - start) != "\xEF\xBF\xBD") return false;
        }
    }
    return true;
}

std::u16string Utf8::ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    ForEachUtf16Unit(text, [&](char16_t unit) { out.push_back(unit); });
    return out;
}

std::string Utf8::Excerpt(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return std::string(text);
    std::size_t cut = maxBytes;
    // Back to the first byte of a sequence, so the excerpt ends on a whole character.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return std::string(text.substr(0, cut)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace Platform
