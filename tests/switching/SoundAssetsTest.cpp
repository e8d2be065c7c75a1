// The synthesized effects, measured: every tag has a short, audible, unclipped mono clip that starts and
// ends at silence.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ui_toolkit/Audio/AudioTag.h"

namespace {

// The zeros double as the failure result: a clip that ReadWav could not accept comes back with no
// channels, rate or samples.
struct Clip {
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    std::vector<int16_t> samples;
};

// Reads four bytes, least significant first, so the caller must make sure that at + 3 is inside
// the vector. The top byte is cast before the shift so that it never moves into the sign bit of an
// int.
uint32_t Read32(const std::vector<unsigned char>& bytes, size_t at) {
    return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

Clip ReadWav(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    Clip clip;
    // The offsets below hold for a plain 44-byte header, with the sample data right behind it.
    if (bytes.size() < 44 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF") return clip;
    clip.channels = bytes[22] | bytes[23] << 8;
    clip.sampleRate = static_cast<int>(Read32(bytes, 24));
    clip.bits = bytes[34] | bytes[35] << 8;
    // Capping the stored size at the bytes really present keeps a truncated file from being read
    // past its end.
    const size_t size = std::min<size_t>(Read32(bytes, 40), bytes.size() - 44);
    for (size_t i = 0; i + 1 < size; i += 2)
        clip.samples.push_back(static_cast<int16_t>(bytes[44 + i] | bytes[45 + i] << 8));
    return clip;
}

TEST(SoundAssetsTest, EveryTagHasAShortCleanAudibleClip) {
    for (std::string_view tag : UiToolkit::kAudioTagNames) {
        SCOPED_TRACE(std::string(tag));
        const Clip clip = ReadWav(std::string(HEARTS_SOUND_DIR) + "/" + std::string(tag) + ".wav");
        // A file that cannot be read has zero channels and stops the test here, before its zero
        // sample rate is used as a divisor.
        ASSERT_EQ(clip.channels, 1);
        EXPECT_EQ(clip.sampleRate, 44100);
        EXPECT_EQ(clip.bits, 16);
        const double seconds = static_cast<double>(clip.samples.size()) / clip.sampleRate;
        EXPECT_GT(seconds, 0.02);
        EXPECT_LT(seconds, 1.0);
        double sum = 0;
        int peak = 0;
        for (int16_t sample : clip.samples) {
            sum += static_cast<double>(sample) * sample;
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        }
        const double rms = std::sqrt(sum / clip.samples.size()) / 32768;
        EXPECT_GT(rms, 0.03);           // well above silence
        // The limit is 24575.25, so a peak of 24575 still passes.
        EXPECT_LT(peak, 32767 * 0.75);  // headroom: nothing clips
        EXPECT_LT(std::abs(clip.samples.front()), 400);
        EXPECT_LT(std::abs(clip.samples.back()), 400);
    }
}

}  // namespace
