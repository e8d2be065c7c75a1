#pragma once
// Where sound goes: SDL_mixer on a real device, or silence that records what was played (tests, machines
// with no sound device). Clips are numbered by the backend that loaded them.

#include <string>

namespace Engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual bool Open() = 0;
    virtual void Close() = 0;
    // A clip number, or -1 (logged) when the file cannot be read.
    virtual int LoadClip(const std::string& path) = 0;
    // Plays over whatever is playing; volume 0..1.
    virtual void Play(int clip, float volume) = 0;
    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace Engine
