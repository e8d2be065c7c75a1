/*
 * Holds a backend that has opened, putting the silent one in place when a device fails to open, so
 * playing needs no device test. Paths map to clip numbers in a cache. Volume and pause are kept
 * here as well as in the backend, which lets a reset apply them again to a reopened or replaced
 * one.
 */
#include "engine/Audio/AudioSystem.h"

#include <algorithm>

#include "engine/Audio/MixerAudio.h"
#include "engine/Audio/SilentAudio.h"

namespace Engine {

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_->Open()) backend_ = std::make_unique<SilentAudio>();
}

AudioSystem::~AudioSystem() {
    backend_->Close();
}

std::unique_ptr<AudioSystem> AudioSystem::OpenDefault() {
    return std::make_unique<AudioSystem>(std::make_unique<MixerAudio>());
}

int AudioSystem::Clip(const std::string& path) {
    if (auto found = clips_.find(path); found != clips_.end()) return found->second;
    const int clip = backend_->LoadClip(path);
    clips_.emplace(path, clip);  // a failure is remembered, so it is logged once
    return clip;
}

void AudioSystem::PlayOneShot(int clip, float volume) {
    if (clip >= 0) backend_->Play(clip, std::clamp(volume, 0.0f, 1.0f));
}

void AudioSystem::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    backend_->SetVolume(volume_);
}

void AudioSystem::SetPaused(bool paused) {
    paused_ = paused;
    backend_->SetPaused(paused);
}

void AudioSystem::Reset() {
    backend_->Close();
    if (!backend_->Open()) backend_ = std::make_unique<SilentAudio>();
    // Clip numbers stay valid: reload in the order they were first loaded.
    std::vector<std::pair<int, std::string>> order;
    for (const auto& [path, clip] : clips_)
        if (clip >= 0) order.emplace_back(clip, path);
    // The map runs in path order, so the pairs are sorted by number: with b.wav as 0 and a.wav as
    // 1, the map gives a.wav first and the sorted list b.wav.
    std::sort(order.begin(), order.end());
    for (const auto& [clip, path] : order) clips_[path] = backend_->LoadClip(path);
    backend_->SetVolume(volume_);
    backend_->SetPaused(paused_);
}

}  // namespace Engine
