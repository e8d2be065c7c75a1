/*
 * Checks clip loading, volume and muting against a silent backend that records what would be
 * heard, then playback through the real mixer on a dummy device. Clips are small WAV files written
 * to a temporary folder for each test. The last test makes the ALSA library fail on purpose and
 * looks for its message in the engine log.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "TempFolder.h"
#include "UiFixture.h"
#include "engine/Audio/AlsaMessages.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/MixerAudio.h"
#include "engine/Audio/SilentAudio.h"
#include "platform/LogSink.h"

using Engine::AudioSystem;
using Engine::SilentAudio;

namespace {

// A short 16-bit mono PCM WAV of silence.
void WriteWav(const std::string& path, int samples = 4410) {
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t bytes = static_cast<uint32_t>(samples) * 2;
    out << "RIFF";
    // The RIFF size counts everything after its own field: 36 header bytes plus the samples. The
    // default 4410 samples take 8820 bytes, giving 8856 here, and last 0.1 s at 44100 Hz.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    for (int i = 0; i < samples; ++i) u16(0);
}

class AudioTest : public UiFixture {
protected:
    AudioTest() {
        WriteWav(folder / "card.wav");
        WriteWav(folder / "win.wav");
    }
    // The cast holds only because the fixture builds its audio system with a SilentAudio; another
    // backend there would make it undefined behaviour.
    SilentAudio& Silent() { return static_cast<SilentAudio&>(audio.Backend()); }

    TempFolder folder;
    AudioSystem audio{std::make_unique<SilentAudio>()};
};

TEST_F(AudioTest, OneShotsOverlapAndAreRecordedAsHeard) {
    auto& source = World().CreateObject("Sound").AddComponent<Engine::AudioSource>();
    source.SetSystem(&audio);
    source.SetVolume(0.5f);
    const int card = audio.Clip(folder / "card.wav");
    const int win = audio.Clip(folder / "win.wav");
    EXPECT_EQ(audio.Clip(folder / "card.wav"), card);  // loaded once
    source.PlayOneShot(card);
    source.PlayOneShot(win, 0.5f);
    audio.SetVolume(0.5f);
    source.PlayOneShot(card);
    ASSERT_EQ(Silent().Played().size(), 3u);
    EXPECT_EQ(Silent().Played()[1].Path, folder / "win.wav");
    // Recorded volume is source times shot times system, taken when the shot is played: 0.5 * 1 *
    // 1, then 0.5 * 0.5 * 1, then 0.5 * 1 * 0.5. The first entry stays at 0.5 although the system
    // volume was halved later.
    EXPECT_FLOAT_EQ(Silent().Played()[0].Volume, 0.5f);
    EXPECT_FLOAT_EQ(Silent().Played()[1].Volume, 0.25f);
    EXPECT_FLOAT_EQ(Silent().Played()[2].Volume, 0.25f);

    // A shot played during a pause is dropped, not kept for later, so the count is still 3 after
    // the pause ends. The pause is lifted before the next shot so that only the inactive owner can
    // silence that one.
    audio.SetPaused(true);
    source.PlayOneShot(card);
    audio.SetPaused(false);
    source.Owner().SetActive(false);
    source.PlayOneShot(card);
    EXPECT_EQ(Silent().Played().size(), 3u);
}

TEST_F(AudioTest, AMissingClipIsLoggedOnceAndPlaysNothing) {
    const int missing = audio.Clip(folder / "none.wav");
    EXPECT_EQ(missing, -1);
    EXPECT_EQ(audio.Clip(folder / "none.wav"), -1);
    audio.PlayOneShot(missing);
    EXPECT_TRUE(Silent().Played().empty());
    // One entry for two lookups and a play: the failed load is remembered, and playing -1 is
    // quietly ignored.
    EXPECT_EQ(Failures().size(), 1u);
}

TEST_F(AudioTest, ResetKeepsClipsVolumeAndPause) {
    const int card = audio.Clip(folder / "card.wav");
    audio.SetVolume(0.2f);
    audio.Reset();
    audio.PlayOneShot(card);
    ASSERT_EQ(Silent().Played().size(), 1u);
    EXPECT_FLOAT_EQ(Silent().Played()[0].Volume, 0.2f);
}

TEST_F(AudioTest, MixerPlaysOverlappingClipsOnTheDummyDevice) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    Engine::MixerAudio mixer;
    ASSERT_TRUE(mixer.Open());
    const int clip = mixer.LoadClip(folder / "card.wav");
    ASSERT_GE(clip, 0);
    mixer.Play(clip, 1);
    mixer.Play(clip, 0.5f);
    // Read straight after the two plays, since each lasts only 0.1 s.
    EXPECT_EQ(mixer.Playing(), 2);
    EXPECT_EQ(mixer.LoadClip(folder / "none.wav"), -1);
    mixer.Close();
    EXPECT_EQ(mixer.Playing(), 0);
}

}  // namespace

namespace {

TEST(AlsaMessagesTest, AlsaErrorsGoToTheEngineLog) {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa) GTEST_SKIP() << "no ALSA library here";
    Engine::AlsaMessages::RouteToLog();
    using Open = int (*)(void** pcm, const char* name, int stream, int mode);
    const auto open = reinterpret_cast<Open>(dlsym(alsa, "snd_pcm_open"));
    ASSERT_NE(open, nullptr);
    auto& log = Platform::LogSink::Instance();
    // The log sink is shared by the whole process, so its state is saved here and put back below.
    const bool wasEnabled = log.IsEnabled();
    log.SetEnabled(true);
    log.StartCapture();
    void* pcm = nullptr;
    // A non-fatal check, as are the later ones: a fatal one would leave the test at once, with the
    // capture still running and the library still open.
    EXPECT_NE(open(&pcm, "no_such_pcm_here", 0, 0), 0);
    const auto lines = log.TakeCaptured();
    log.StopCapture();
    log.SetEnabled(wasEnabled);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const Platform::LogEntry& entry) {
        return entry.Level == Platform::LogLevel::Info && entry.Message.starts_with("ALSA: ") &&
               entry.Message.find("no_such_pcm_here") != std::string::npos;
    }));
    dlclose(alsa);
}

}  // namespace
