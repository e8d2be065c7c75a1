#pragma once
// Sound through SDL_mixer: each play takes a free channel, so one-shots overlap.

#include <memory>
#include <string>
#include <vector>

#include "engine/Audio/AudioBackend.h"

struct Mix_Chunk;

namespace Engine {

class MixerAudio final : public AudioBackend {
public:
    ~MixerAudio() override;

    // False (logged) when there is no sound device.
    bool Open() override;
    void Close() override;
    int LoadClip(const std::string& path) override;
    void Play(int clip, float volume) override;
    void SetVolume(float volume) override;
    void SetPaused(bool paused) override;

    // Channels sounding now.
    int Playing() const;

private:
    struct Freer {
        void operator()(Mix_Chunk* chunk) const;
    };

    bool open_ = false;
    float volume_ = 1;
    std::vector<std::unique_ptr<Mix_Chunk, Freer>> chunks_;
};

}  // namespace Engine
