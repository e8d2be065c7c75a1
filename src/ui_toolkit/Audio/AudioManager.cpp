/*
 * Loads one clip per known tag and plays a tag's clip when the sound setting allows. Sounds must
 * be filled before OnAwake indexes it by tag; Play reads only that index.
 */
#include "ui_toolkit/Audio/AudioManager.h"

#include <filesystem>

#include "Tarrow/Framework/ServiceLocator.h"
#include "ui_toolkit/Services/ISoundSetting.h"

namespace UiToolkit {

std::vector<AudioManager::SoundRef> AudioManager::LoadSounds(Engine::AudioSystem& audio,
                                                             const std::string& folder) {
    std::vector<SoundRef> sounds;
    // A tag's number is its place in kAudioTagNames, so the names must keep the enum's order.
    for (size_t tag = 0; tag < kAudioTagNames.size(); ++tag) {
        const std::string path = (std::filesystem::path(folder) / kAudioTagNames[tag]).string() + ".wav";
        const int clip = audio.Clip(path);
        if (clip < 0) continue;  // the audio system has logged why, once for the file
        sounds.push_back({static_cast<AudioTag>(tag), {clip}});
    }
    return sounds;
}

void AudioManager::OnAwake() {
    // A tag listed twice keeps its last entry; the clips are not merged.
    for (const SoundRef& sound : Sounds) cache[sound.Type] = sound;
}

void AudioManager::Play(AudioTag type) {
    const auto& setting = Tarrow::ServiceLocator<ISoundSetting>::Instance();
    // A missing setting service counts as sound off.
    if (!setting || !setting->IsSound()) return;
    const auto entry = cache.find(type);
    if (entry == cache.end() || entry->second.Clips.empty()) return;
    const std::vector<int>& clips = entry->second.Clips;
    size_t index = 0;
    // Both bounds are inclusive: three clips give 0 to 2.
    if (clips.size() > 1) index = std::uniform_int_distribution<size_t>(0, clips.size() - 1)(random_);
    if (Engine::AudioSource* source = Source.Get()) source->PlayOneShot(clips[index]);
}

}  // namespace UiToolkit
