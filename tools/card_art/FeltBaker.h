#pragma once
// Our table backgrounds and card backs: an SVG template with @COLOR@, @LIGHT@, @DARK@, @WIDTH@ and @HEIGHT@ filled in,
// rasterized by rsvg-convert into a PNG.

#include <filesystem>
#include <string>

class FeltBaker {
public:
    // `color` is six hex digits, RRGGBB. Raises CardArtError on bad input or a failed drawing.
    FeltBaker(std::filesystem::path svgTemplate, const std::string& color, int width, int height);
    void Bake(const std::filesystem::path& out) const;

private:
    struct Rgb {
        int r, g, b;
    };
    static Rgb ParseColor(const std::string& text);
    std::string Hex(float factor) const;

    std::filesystem::path template_;
    Rgb color_;
    int width_;
    int height_;
};
