#pragma once
// Writes 16-bit mono PCM WAV files.

#include <string>
#include <vector>

class WavFile {
public:
    // False when the file cannot be written.
    static bool Write(const std::string& path, const std::vector<short>& samples, int sampleRate);
};
