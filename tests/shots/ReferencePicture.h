#pragma once
// Compares a rendered screen with its committed reference picture, tests/shots/reference/<name>.png. Both
// are compared reduced by Scale in each direction (each pixel the mean of a Scale × Scale block), which
// keeps the pictures small and forgives a pixel's rounding while a moved or missing panel still fails.
// A failed comparison adds a test failure and writes the picture it got, full size and reduced, under the
// build folder's failed_shots/. HEARTS_UPDATE_SHOTS=1 in the environment writes the references afresh.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Render/OffscreenRenderer.h"

class ReferencePicture {
public:
    static constexpr int Scale = 8;
    // A reduced pixel is off when a channel differs by more than this (of 255); the picture matches when no
    // more than MaxOffShare of its pixels are off.
    static constexpr int Tolerance = 24;
    static constexpr double MaxOffShare = 0.003;

    struct Rgb {
        int Width = 0;
        int Height = 0;
        std::vector<std::uint8_t> Bytes;  // r, g, b per pixel, rows top to bottom
    };

    // `name` is unique across the suite (an area prefix such as "panels/" keeps them apart).
    static void Expect(const Engine::OffscreenRenderer& screen, const std::string& name);

    static Rgb Reduce(const Engine::OffscreenRenderer& screen);
    // How many pixels are off (Tolerance); a picture of another size counts all as off.
    static int OffPixels(const Rgb& got, const Rgb& want);
    static bool Write(const Rgb& picture, const std::string& path);
    static bool Read(const std::string& path, Rgb& picture);
};
