#pragma once
// The backend with no sound: clips load when their file exists, and every play is recorded.

#include <string>
#include <vector>

#include "engine/Audio/AudioBackend.h"

namespace Engine {

struct PlayedClip {
    std::string Path;
    float Volume = 1;
};

class SilentAudio final : public AudioBackend {
public:
    bool Open() override { return true; }
    void Close() override {}
    int LoadClip(const std::string& path) override;
    void Play(int clip, float volume) override;
    void SetVolume(float volume) override { volume_ = volume; }
    void SetPaused(bool paused) override { paused_ = paused; }

    // Plays as heard: the listener volume applied, nothing while paused.
    const std::vector<PlayedClip>& Played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    std::vector<std::string> clips_;
    std::vector<PlayedClip> played_;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace Engine
