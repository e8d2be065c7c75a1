#pragma once
// A sound source on an object: one-shot clips that overlap, at its volume times the one-shot's.

#include "engine/Component.h"

namespace Engine {

class AudioSystem;

class AudioSource : public Component {
    ENGINE_TYPE_NAME("Engine.AudioSource")

public:
    // The system outlives the scene.
    void SetSystem(AudioSystem* system) { system_ = system; }
    float Volume() const { return volume_; }
    void SetVolume(float volume);
    void PlayOneShot(int clip, float volumeScale = 1);

private:
    AudioSystem* system_ = nullptr;
    float volume_ = 1;
};

}  // namespace Engine
