/*
 * Measures text and opens font faces through SDL_ttf, falling back to fixed proportions when a
 * face is not available. Measurements round the font size to a whole pixel size, ask Face for that
 * size and scale the result back to the exact size asked for. Opened faces and measured widths are
 * kept in mutable caches, so the const methods change shared state without any locking.
 */
#include "engine/Text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/LogSink.h"
#include "platform/Utf8.h"

namespace Engine {

namespace {

constexpr int kMaxPixelSize = 512;
// Fallback metrics, near DejaVu Sans's own.
constexpr size_t kMostRememberedWidths = 8192;
constexpr float kFallbackAdvance = 0.6f;
constexpr float kFallbackLine = 1.17f;
constexpr float kFallbackAscent = 0.93f;
constexpr const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/";

// Gives 0 for regular, 1 for bold, 2 for italic and 3 for both, which must match the order of
// paths_.
int StyleIndex(bool bold, bool italic) {
    return (bold ? 1 : 0) + (italic ? 2 : 0);
}

}  // namespace

void Font::Closer::operator()(_TTF_Font* face) const {
    if (face) TTF_CloseFont(face);
}

Font::Font(std::string regular, std::string bold, std::string italic, std::string boldItalic)
    : paths_{std::move(regular), std::move(bold), std::move(italic), std::move(boldItalic)} {
    ready_ = TTF_Init() == 0;
    if (!ready_)
        Platform::LogSink::Instance().Error(std::string("Font: SDL_ttf did not start: ") + TTF_GetError());
}

Font::~Font() {
    // Faces must be closed before TTF_Quit; left to the member's own destruction, they would be
    // closed after it.
    faces_.clear();
    if (ready_) TTF_Quit();
}

std::unique_ptr<Font> Font::DejaVuSans() {
    const std::string dir = kDejaVu;
    return std::make_unique<Font>(dir + "DejaVuSans.ttf", dir + "DejaVuSans-Bold.ttf",
                                  dir + "DejaVuSans-Oblique.ttf", dir + "DejaVuSans-BoldOblique.ttf");
}

int Font::PixelSize(float size) {
    return std::clamp(static_cast<int>(std::lround(size)), 1, kMaxPixelSize);
}

_TTF_Font* Font::Face(bool bold, bool italic, int pixelSize) const {
    if (!ready_) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    const int style = StyleIndex(bold, italic);
    // The style takes the values 0 to 3, so keys cannot collide: 16 pixels in bold italic gives 16
    // * 4 + 3 = 67.
    const int key = pixelSize * 4 + style;
    if (auto found = faces_.find(key); found != faces_.end()) return found->second.get();
    const bool own = !paths_[style].empty();
    const std::string& path = own ? paths_[style] : paths_[0];
    TTF_Font* face = TTF_OpenFont(path.c_str(), pixelSize);
    if (!face) {
        // The set limits the log to one line per path; a later call still tries to open the file
        // again.
        if (failed_.insert(path).second)
            Platform::LogSink::Instance().Error("Font: cannot open " + path + ": " + TTF_GetError());
        return nullptr;
    }
    // A style with its own file already has the right shapes, so the synthetic style goes only on
    // the regular face standing in for it.
    if (!own) TTF_SetFontStyle(face, (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0));
    faces_.emplace(key, std::unique_ptr<_TTF_Font, Closer>(face));
    return face;
}

float Font::Width(std::string_view utf8, bool bold, bool italic, float size) const {
    // Written as a negation so that a NaN size also gives zero.
    if (utf8.empty() || !(size > 0)) return 0;
    const int pixels = PixelSize(size);
    // At size 14.4 the face has 14 pixels, so a measured width of 70 becomes 70 * 14.4 / 14 = 72.
    // Sizes above 512 are measured at 512 and scaled up.
    const float scale = size / static_cast<float>(pixels);
    std::string key;
    key.reserve(utf8.size() + 8);
    key.append(std::to_string(pixels)).push_back('|');
    key.push_back(static_cast<char>('0' + (bold ? 1 : 0) + (italic ? 2 : 0)));
    key.append(utf8);
    // The stored width is unscaled, so sizes that round to the same pixel size share one entry.
    if (const auto known = widths_.find(key); known != widths_.end()) return static_cast<float>(known->second) * scale;
    if (TTF_Font* face = Face(bold, italic, pixels)) {
        int width = 0;
        int height = 0;
        // SDL_ttf needs a terminated string, which a view does not promise.
        const std::string text(utf8);
        if (TTF_SizeUTF8(face, text.c_str(), &width, &height) == 0) {
            if (widths_.size() >= kMostRememberedWidths) widths_.clear();
            widths_.emplace(std::move(key), width);
            return static_cast<float>(width) * scale;
        }
    }
    return FallbackWidth(utf8, size);
}

float Font::FallbackWidth(std::string_view utf8, float size) {
    size_t characters = 0;
    // Counts decoded characters, not bytes: three characters at size 10 give 3 * 0.6 * 10 = 18.
    for (size_t position = 0; position < utf8.size(); ++characters) Platform::Utf8::Decode(utf8, position);
    return static_cast<float>(characters) * kFallbackAdvance * size;
}

float Font::FallbackLineHeight(float size) {
    return kFallbackLine * size;
}

float Font::FallbackAscent(float size) {
    return kFallbackAscent * size;
}

float Font::LineHeight(float size) const {
    const int pixels = PixelSize(size);
    // The regular face sets the height for every style, so bold or italic text does not shift the
    // lines.
    if (TTF_Font* face = Face(false, false, pixels))
        return static_cast<float>(TTF_FontLineSkip(face)) * size / static_cast<float>(pixels);
    return FallbackLineHeight(size);
}

float Font::Ascent(float size) const {
    const int pixels = PixelSize(size);
    if (TTF_Font* face = Face(false, false, pixels))
        return static_cast<float>(TTF_FontAscent(face)) * size / static_cast<float>(pixels);
    return FallbackAscent(size);
}

}  // namespace Engine
