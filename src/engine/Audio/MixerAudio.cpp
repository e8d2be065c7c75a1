/*
 * Plays clips through SDL_mixer between Open and Close, with open_ guarding the calls that need
 * the device. A clip number is an index into the owned chunks, which are only dropped by Close.
 * The listener volume is stored and multiplied in when a clip starts.
 */
#include "engine/Audio/MixerAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/Audio/AlsaMessages.h"
#include "platform/LogSink.h"

namespace Engine {

namespace {

constexpr int kChannels = 16;
constexpr int kFrequency = 44100;
constexpr int kChunkSize = 1024;

int ToMixVolume(float volume) {
    // Maps 0..1 to SDL_mixer's 0..128, rounding to nearest: 0.25 gives 32, and 1.5 is clamped and
    // gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

void MixerAudio::Freer::operator()(Mix_Chunk* chunk) const {
    if (chunk) Mix_FreeChunk(chunk);
}

MixerAudio::~MixerAudio() {
    Close();
}

bool MixerAudio::Open() {
    if (open_) return true;
    AlsaMessages::RouteToLog();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Platform::LogSink::Instance().Error(std::string("Audio: no sound system: ") + SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
        Platform::LogSink::Instance().Error(std::string("Audio: no sound device: ") + Mix_GetError());
        // SDL counts subsystem starts. Close would return early with open_ still false, so this
        // start is undone here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    SetVolume(volume_);
    return true;
}

void MixerAudio::Close() {
    // AudioSystem's destructor closes the backend and then this class's destructor closes again;
    // the second call ends here.
    if (!open_) return;
    Mix_HaltChannel(-1);
    // Chunks are freed after the channels using them are halted and before the mixer they were
    // loaded under closes.
    chunks_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
}

int MixerAudio::LoadClip(const std::string& path) {
    if (!open_) return -1;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        Platform::LogSink::Instance().Error("Audio: cannot read " + path + ": " + Mix_GetError());
        return -1;
    }
    chunks_.emplace_back(chunk);
    return static_cast<int>(chunks_.size()) - 1;
}

void MixerAudio::Play(int clip, float volume) {
    if (!open_ || clip < 0 || clip >= static_cast<int>(chunks_.size())) return;
    const int channel = Mix_PlayChannel(-1, chunks_[clip].get(), 0);
    if (channel < 0) return;  // every channel busy: this one-shot is dropped
    // The channel is known only once the clip has started. A later SetVolume leaves this channel
    // as it is.
    Mix_Volume(channel, ToMixVolume(volume * volume_));
}

void MixerAudio::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

void MixerAudio::SetPaused(bool paused) {
    if (!open_) return;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int MixerAudio::Playing() const {
    return open_ ? Mix_Playing(-1) : 0;
}

}  // namespace Engine
