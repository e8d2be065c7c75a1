/*
 * Shrinks a rendered screen to 8-bit RGB and either stores it as the reference or counts how many
 * pixels differ from the stored one. Expect drives the rest: Reduce first, then Write when
 * updating, otherwise Read and OffPixels. All of them rely on tightly packed rows of Width * 3
 * bytes. A missing or unreadable reference fails the test and is not created on the way.
 */
#include "ReferencePicture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

std::string ReferencePath(const std::string& name) {
    return std::string(HEARTS_REFERENCE_SHOTS_DIR) + "/" + name + ".png";
}

std::string FailedPath(const std::string& name, const char* suffix) {
    return std::string(HEARTS_FAILED_SHOTS_DIR) + "/" + name + suffix + ".png";
}

// Only the exact value "1" counts; "true" or an empty value still compares.
bool Updating() {
    const char* value = std::getenv("HEARTS_UPDATE_SHOTS");
    return value && std::strcmp(value, "1") == 0;
}

}  // namespace

// The division drops leftover edge pixels: a width of 1084 gives 135 columns, and the last 4
// pixels are not looked at.
ReferencePicture::Rgb ReferencePicture::Reduce(const Engine::OffscreenRenderer& screen) {
    Rgb reduced;
    reduced.Width = screen.Width() / Scale;
    reduced.Height = screen.Height() / Scale;
    reduced.Bytes.assign(static_cast<size_t>(reduced.Width) * reduced.Height * 3, 0);
    for (int y = 0; y < reduced.Height; ++y)
        for (int x = 0; x < reduced.Width; ++x) {
            double sum[3] = {0, 0, 0};
            for (int dy = 0; dy < Scale; ++dy)
                for (int dx = 0; dx < Scale; ++dx) {
                    // The screen is opaque: its straight colour is what a person sees.
                    const Engine::Color c = screen.PixelAt(x * Scale + dx, y * Scale + dy);
                    sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
                }
            std::uint8_t* out = &reduced.Bytes[(static_cast<size_t>(y) * reduced.Width + x) * 3];
            // Each sum covers 64 samples. A block half white and half black gives 255 * 32 / 64 =
            // 127.5, stored as 128. The clamp keeps colours outside 0 to 1 from wrapping round in
            // the byte.
            for (int i = 0; i < 3; ++i)
                out[i] = static_cast<std::uint8_t>(
                    std::clamp(std::lround(255.0 * sum[i] / (Scale * Scale)), 0L, 255L));
        }
    return reduced;
}

int ReferencePicture::OffPixels(const Rgb& got, const Rgb& want) {
    // Returning here also keeps the loop from reading past the end of `want`. At least 1 is
    // reported, so an empty picture does not match one of another size.
    if (got.Width != want.Width || got.Height != want.Height) return std::max(got.Width * got.Height, 1);
    int off = 0;
    for (size_t i = 0; i + 2 < got.Bytes.size(); i += 3)
        for (size_t c = 0; c < 3; ++c)
            if (std::abs(int(got.Bytes[i + c]) - int(want.Bytes[i + c])) > Tolerance) {
                // One channel is enough, and the break counts the pixel once. 100 against 124
                // still passes; 125 is off.
                ++off;
                break;
            }
    return off;
}

bool ReferencePicture::Write(const Rgb& picture, const std::string& path) {
    // Names may hold a folder, as in "panels/", which has to exist before libpng opens the file.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width);
    image.height = static_cast<png_uint_32>(picture.Height);
    image.format = PNG_FORMAT_RGB;
    const bool written =
        png_image_write_to_file(&image, path.c_str(), 0, picture.Bytes.data(), picture.Width * 3, nullptr) != 0;
    png_image_free(&image);
    return written;
}

bool ReferencePicture::Read(const std::string& path, Rgb& picture) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Set before PNG_IMAGE_SIZE, which depends on it; libpng converts the file's own format to
    // RGB.
    image.format = PNG_FORMAT_RGB;
    picture.Width = static_cast<int>(image.width);
    picture.Height = static_cast<int>(image.height);
    picture.Bytes.assign(PNG_IMAGE_SIZE(image), 0);
    const bool read = png_image_finish_read(&image, nullptr, picture.Bytes.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read;
}

void ReferencePicture::Expect(const Engine::OffscreenRenderer& screen, const std::string& name) {
    const Rgb got = Reduce(screen);
    if (Updating()) {
        EXPECT_TRUE(Write(got, ReferencePath(name))) << ReferencePath(name);
        return;
    }
    Rgb want;
    const bool known = Read(ReferencePath(name), want);
    const int off = known ? OffPixels(got, want) : got.Width * got.Height;
    // A 1920 x 1080 screen reduces to 240 x 135 = 32400 pixels, so 97 may be off and 98 fail.
    if (known && off <= MaxOffShare * got.Width * got.Height) return;
    // Goes first because Write creates the folder that SavePng then saves into.
    Write(got, FailedPath(name, "-reduced"));
    screen.SavePng(FailedPath(name, ""));
    if (!known)
        ADD_FAILURE() << "no reference picture " << ReferencePath(name)
                      << " (HEARTS_UPDATE_SHOTS=1 writes it); this run's is " << FailedPath(name, "");
    else
        ADD_FAILURE() << name << ": " << off << " of " << got.Width * got.Height << " reduced pixels ("
                      << got.Width << "x" << got.Height << " against " << want.Width << "x" << want.Height
                      << ") differ from the reference by more than " << Tolerance << "; this run's is "
                      << FailedPath(name, "");
}
