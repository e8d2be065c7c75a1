#pragma once
// A font family from TrueType files (SDL_ttf), measured without any window. Faces are opened per pixel size
// on first use and kept. A face that cannot be opened is logged once and measured by rough fixed metrics, so
// layout still works. Widths are remembered: labels are laid out again every frame and shaping the same
// text each time is most of an idle frame. Fonts are assets: keep them alive while labels use them.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

struct _TTF_Font;

namespace Engine {

class Font {
public:
    // Bold or italic faces left empty are drawn from the regular face with a synthetic style.
    Font(std::string regular, std::string bold = {}, std::string italic = {}, std::string boldItalic = {});
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // DejaVu Sans from fonts-dejavu-core.
    static std::unique_ptr<Font> DejaVuSans();

    // In canvas units for a font size in canvas units.
    float Width(std::string_view utf8, bool bold, bool italic, float size) const;
    float LineHeight(float size) const;
    float Ascent(float size) const;

    // Rough metrics for a label with no font or a face that cannot be opened.
    static float FallbackWidth(std::string_view utf8, float size);
    static float FallbackLineHeight(float size);
    static float FallbackAscent(float size);

    // The face for drawing at a pixel size, or null when it cannot be opened.
    _TTF_Font* Face(bool bold, bool italic, int pixelSize) const;

private:
    struct Closer {
        void operator()(_TTF_Font* face) const;
    };
    static int PixelSize(float size);

    std::string paths_[4];
    bool ready_ = false;
    mutable std::map<int, std::unique_ptr<_TTF_Font, Closer>> faces_;
    mutable std::set<std::string> failed_;
    // Measured widths in face pixels by face, pixel size and text; emptied when it grows past a bound.
    mutable std::unordered_map<std::string, int> widths_;
};

}  // namespace Engine
