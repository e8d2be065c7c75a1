#pragma once
// Sound effects by tag through one audio source, only while the player's sound setting is on. Each play is
// a one-shot, so effects overlap instead of cutting each other off. A tag with several clips plays one of
// them at random.

#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "Tarrow/Framework/SingletonComponent.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Handle.h"
#include "ui_toolkit/Audio/AudioTag.h"

namespace UiToolkit {

class AudioManager : public Tarrow::SingletonComponent<AudioManager> {
    ENGINE_TYPE_NAME("Hearts.AudioManager")

public:
    struct SoundRef {
        AudioTag Type = AudioTag::ButtonClick;
        std::vector<int> Clips;  // clip numbers of the audio system
    };

    // One entry per tag from `folder`/<tag name>.wav; tags without a file are left out (the audio system
    // logs each such file once), and their plays stay silent.
    static std::vector<SoundRef> LoadSounds(Engine::AudioSystem& audio, const std::string& folder);

    Engine::Handle<Engine::AudioSource> Source;
    std::vector<SoundRef> Sounds;  // set before the component is added; copied into the table at creation

    void Play(AudioTag type);
    void SeedRandom(uint32_t seed) { random_.seed(seed); }

protected:
    void OnAwake() override;

private:
    std::map<AudioTag, SoundRef> cache;
    std::mt19937 random_{std::random_device{}()};
};

}  // namespace UiToolkit
