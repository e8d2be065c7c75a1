// Synthesizes the game's sound effects into a folder: one <Tag>.wav per sound-effect tag.
//   sound_fx OUT_FOLDER

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "ToneSynth.h"
#include "WavFile.h"

namespace {

// Note frequencies, equal temperament.
constexpr double C5 = 523.25, D5 = 587.33, E5 = 659.25, G5 = 783.99, A5 = 880.00, C6 = 1046.50, E6 = 1318.51,
                 G4 = 392.00, E4 = 329.63, C4 = 261.63, A4 = 440.00, F4 = 349.23, B4 = 493.88, G6 = 1567.98;

// Each row fills Note in field order: start, length, frequency, gain, harmonics, noise, glide;
// fields left out keep the struct's defaults. Starts are absolute, so notes overlap when one
// begins before another ends: in GameWin the second enters at 0.1 s while the first lasts until
// 0.12 s. Noise rows give frequency 0 because the renderer doesn't read it for them. The key
// becomes the file name.
std::map<std::string, std::vector<Note>> Effects() {
    return {
        {"ButtonClick", {{0, 0.035, 1800, 1, 0.1}}},
        {"CardMove", {{0, 0.12, 0, 1, 0, true}}},
        {"RoundEnd", {{0, 0.14, C5, 1}, {0.12, 0.14, E5, 1}, {0.24, 0.3, G5, 1}}},
        {"GameLose", {{0, 0.22, G4, 1}, {0.2, 0.22, E4, 1}, {0.4, 0.5, C4, 1, 0.3, false, 0.94}}},
        {"GameWin", {{0, 0.12, C5, 1}, {0.1, 0.12, E5, 1}, {0.2, 0.12, G5, 1}, {0.3, 0.5, C6, 1}}},
        {"HeartsBroken", {{0, 0.3, E5, 1, 0.5, false, 0.7}, {0.02, 0.08, 0, 0.5, 0, true}}},
        {"ShootTheMoon", {{0, 0.6, C5, 1, 0.2, false, 2.0}, {0.3, 0.5, G5, 0.6}}},
        {"PlayerCollect", {{0, 0.15, 0, 0.8, 0, true}, {0.05, 0.12, A5, 0.5}}},
        {"PlayJackOfDiamonds", {{0, 0.1, E6, 0.8}, {0.08, 0.2, G6, 0.8}}},
        {"PlayQueenOfSpades", {{0, 0.35, A4, 1, 0.6}, {0, 0.35, F4, 0.8, 0.6}}},
        {"ShowPassPanel", {{0, 0.1, D5, 1}, {0.08, 0.16, A5, 1}}},
        {"MiniGameReward", {{0, 0.08, C6, 0.8}, {0.07, 0.08, E6, 0.8}, {0.14, 0.2, G6, 0.8}}},
        {"VipBonusCoins", {{0, 0.09, B4 * 2, 0.8}, {0.08, 0.25, E6, 0.8}}},
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sound_fx OUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    // The error_code overload reports failure without throwing, and the result isn't tested here:
    // a folder that couldn't be made shows up as a failed first write below.
    std::filesystem::create_directories(folder, error);
    for (const auto& [name, notes] : Effects()) {
        const std::string path = (folder / (name + ".wav")).string();
        // Stops at the first failure with exit code 1, leaving the files already written; wrong
        // usage returns 2 instead.
        if (!WavFile::Write(path, ToneSynth::Render(notes), ToneSynth::kSampleRate)) {
            std::fprintf(stderr, "sound_fx: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
