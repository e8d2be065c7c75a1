#pragma once
// Short sound effects from notes: each note is a sine with a few harmonics, or filtered noise, under a
// quick attack and an exponential decay, so every effect starts and ends at silence without clicks.

#include <vector>

struct Note {
    double Start = 0;     // seconds from the effect's start
    double Length = 0.1;  // seconds
    double Frequency = 440;
    double Gain = 1;
    double Harmonics = 0.3;  // weight of the 2nd and 3rd partials
    bool Noise = false;      // a soft swish instead of a tone
    double Glide = 0;        // frequency change over the note, as a factor (0.5 = an octave down)
};

class ToneSynth {
public:
    static constexpr int kSampleRate = 44100;

    // 16-bit samples of the notes mixed, peak-normalized to `peak` of full scale.
    static std::vector<short> Render(const std::vector<Note>& notes, double peak = 0.7);
};
