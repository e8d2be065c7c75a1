/*
 * Multiplies a one-shot's volume by the source's own clamped one and passes it on, dropping it
 * without a system or while inactive.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>

#include "engine/Audio/AudioSystem.h"

namespace Engine {

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::PlayOneShot(int clip, float volumeScale) {
    if (system_ && IsActiveAndEnabled()) system_->PlayOneShot(clip, volume_ * volumeScale);
}

}  // namespace Engine
