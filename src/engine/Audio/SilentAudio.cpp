/*
 * Keeps the numbering of a real backend without sound: a clip's number is its index in a list of
 * paths, and a play is recorded with both volumes multiplied.
 */
#include "engine/Audio/SilentAudio.h"

#include <filesystem>
#include <system_error>

#include "platform/LogSink.h"

namespace Engine {

int SilentAudio::LoadClip(const std::string& path) {
    // With an error_code a failed lookup returns false instead of throwing, and is handled as a
    // missing file.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        Platform::LogSink::Instance().Error("Audio: no sound file at " + path);
        return -1;
    }
    clips_.push_back(path);
    return static_cast<int>(clips_.size()) - 1;
}

void SilentAudio::Play(int clip, float volume) {
    if (paused_ || clip < 0 || clip >= static_cast<int>(clips_.size())) return;
    played_.push_back({clips_[clip], volume * volume_});
}

}  // namespace Engine
