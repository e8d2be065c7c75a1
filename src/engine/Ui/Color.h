/*
 * A plain colour value with per-channel arithmetic that treats alpha like the other channels and
 * does not clamp, so sums and differences can leave 0..1.
 */
#pragma once
// Linear RGBA in 0..1, as tints and text colours are given.

#include <cstdint>

namespace Engine::Ui {

struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // Red sits in the highest byte and alpha in the lowest: 0xFF000080 gives red 1, green and blue
    // 0, alpha about 0.5.
    static constexpr Color FromRgba32(uint32_t rgba) {
        return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
                (rgba & 0xFF) / 255.0f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend Color operator+(Color p, Color q) { return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a}; }
    friend Color operator-(Color p, Color q) { return {p.r - q.r, p.g - q.g, p.b - q.b, p.a - q.a}; }
    friend Color operator*(Color p, float s) { return {p.r * s, p.g * s, p.b * s, p.a * s}; }
    friend bool operator==(Color p, Color q) = default;
};

}  // namespace Engine::Ui
