/*
 * Adds every note into one floating-point buffer, then scales that buffer to 16-bit samples.
 * Because scaling comes last and follows the loudest sum, overlapping notes can't clip while peak
 * is at most 1, and gains matter only relative to other notes of the same effect. The noise
 * generator runs on from note to note, so two noise notes in one effect differ.
 */
#include "ToneSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

std::vector<short> ToneSynth::Render(const std::vector<Note>& notes, double peak) {
    double end = 0;
    for (const Note& note : notes) end = std::max(end, note.Start + note.Length);
    std::vector<double> mix(static_cast<size_t>(end * kSampleRate) + 1, 0.0);
    uint32_t noiseState = 0x9e3779b9u;  // fixed seed: the same bytes on every build
    for (const Note& note : notes) {
        const size_t first = static_cast<size_t>(note.Start * kSampleRate);
        const size_t count = static_cast<size_t>(note.Length * kSampleRate);
        double phase = 0;
        double low = 0;
        for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
            const double t = static_cast<double>(i) / kSampleRate;
            const double progress = static_cast<double>(i) / static_cast<double>(count);
            const double attack = std::min(1.0, t / 0.004);
            const double release = std::min(1.0, (note.Length - t) / 0.006);
            const double envelope = attack * release * std::exp(-4.0 * progress);
            double value;
            if (note.Noise) {
                noiseState = noiseState * 1664525u + 1013904223u;
                // Drops the weaker low bits and maps the remaining 24 to the range from -1 to just
                // under 1.
                const double white =
                    static_cast<double>(noiseState >> 8) / static_cast<double>(1 << 24) * 2 - 1;
                low += (white - low) * 0.18;  // one-pole low-pass: a swish, not a hiss
                value = low * 2.5;
            } else {
                // Glide 0 cancels the whole term, so the pitch holds; Glide 2 gives 1.5 times the
                // frequency halfway through.
                const double frequency =
                    note.Frequency * (1 + (note.Glide - 1) * progress * (note.Glide != 0));
                // Summing small steps keeps the wave continuous while the frequency moves.
                phase += 2 * std::numbers::pi * frequency / kSampleRate;
                value = std::sin(phase) +
                        note.Harmonics * (0.5 * std::sin(2 * phase) + 0.25 * std::sin(3 * phase));
            }
            mix[first + i] += value * envelope * note.Gain;
        }
    }
    double top = 0;
    for (double value : mix) top = std::max(top, std::fabs(value));
    std::vector<short> samples(mix.size());
    // At peak 0.7 the loudest sample becomes 22937 or -22937; the test avoids dividing by zero on
    // silence.
    const double scale = top > 0 ? peak * 32767 / top : 0;
    for (size_t i = 0; i < mix.size(); ++i) samples[i] = static_cast<short>(std::lround(mix[i] * scale));
    return samples;
}
