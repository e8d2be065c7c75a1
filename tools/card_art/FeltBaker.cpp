/*
 * Fills an SVG template with sizes and three shades of one colour, then has rsvg-convert draw it.
 * The constructor parses the colour first, so a bad one throws before a file is touched. Bake
 * works on a copy of the template in memory and passes it on through a temporary SVG beside the
 * output.
 */
#include "FeltBaker.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "CardArtError.h"
#include "RsvgConvert.h"

namespace fs = std::filesystem;

namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so a replacement that contains its own marker
    // cannot loop for ever.
    for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
}

}  // namespace

FeltBaker::FeltBaker(fs::path svgTemplate, const std::string& color, int width, int height)
    : template_(std::move(svgTemplate)), color_(ParseColor(color)), width_(width), height_(height) {}

FeltBaker::Rgb FeltBaker::ParseColor(const std::string& text) {
    const CardArtError bad("--color must be six hex digits RRGGBB, not '" + text + "'");
    // The digit check comes before stoul, which on its own would also take a sign, leading spaces
    // or "0x".
    if (text.size() != 6 || text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) throw bad;
    // For "1E5A3C" the shifts give r 30, g 90 and b 60.
    const unsigned long value = std::stoul(text, nullptr, 16);
    return {static_cast<int>(value >> 16 & 255), static_cast<int>(value >> 8 & 255),
            static_cast<int>(value & 255)};
}

std::string FeltBaker::Hex(float factor) const {
    char text[8];
    // Rounds to nearest and clamps, so each channel fits two hex digits and text holds "#rrggbb"
    // plus its terminator: 100 at 1.25 becomes 125 (7d), while 230 would become 288 and stops at
    // 255.
    auto scale = [factor](int v) { return std::clamp(static_cast<int>(v * factor + 0.5f), 0, 255); };
    std::snprintf(text, sizeof text, "#%02x%02x%02x", scale(color_.r), scale(color_.g), scale(color_.b));
    return text;
}

void FeltBaker::Bake(const fs::path& out) const {
    std::ifstream in(template_);
    if (!in) throw CardArtError("cannot read " + template_.string());
    std::stringstream buffer;
    buffer << in.rdbuf();
    std::string svg = buffer.str();
    ReplaceAll(svg, "@WIDTH@", std::to_string(width_));
    ReplaceAll(svg, "@HEIGHT@", std::to_string(height_));
    ReplaceAll(svg, "@COLOR@", Hex(1.0f));
    ReplaceAll(svg, "@LIGHT@", Hex(1.25f));
    ReplaceAll(svg, "@DARK@", Hex(0.55f));
    if (out.has_parent_path()) fs::create_directories(out.parent_path());
    const fs::path filled = out.string() + ".svg";
    std::ofstream(filled) << svg;
    const bool drawn = RsvgConvert::Run(
        {"-w", std::to_string(width_), "-h", std::to_string(height_), "-o", out.string(), filled.string()});
    // The temporary SVG goes before the result is tested, so a failed drawing removes it too.
    fs::remove(filled);
    if (!drawn) throw CardArtError("rsvg-convert could not draw " + template_.string());
}
