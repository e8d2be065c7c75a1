#pragma once
// Sound for the game: clips loaded once by path, one-shots played over each other, a listener volume and
// pause, and a reset that reopens the device with the same settings. With no sound device it carries on
// silent (logged). Keep it alive while audio sources use it.

#include <map>
#include <memory>
#include <string>

#include "engine/Audio/AudioBackend.h"

namespace Engine {

class AudioSystem {
public:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // SDL_mixer, or silence when no device opens.
    static std::unique_ptr<AudioSystem> OpenDefault();

    // A clip number, or -1 (logged once) when the file cannot be read.
    int Clip(const std::string& path);
    void PlayOneShot(int clip, float volume = 1);

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Paused() const { return paused_; }
    void SetPaused(bool paused);
    // Closes and reopens the device, keeping the volume and pause; loaded clips are read again.
    void Reset();

    AudioBackend& Backend() { return *backend_; }

private:
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, int> clips_;
    float volume_ = 1;
    bool paused_ = false;
};

}  // namespace Engine
