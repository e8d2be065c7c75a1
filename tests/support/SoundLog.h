/*
 * Wires an audio source and manager in the given world to an audio system whose back end keeps a
 * list of plays. The object also registers itself as the sound setting and answers that sound is
 * on, so no play is held back by it. Tests read the list through Played and empty it with Clear.
 */
#pragma once
// The table's sound effects on a silent back end: every play is recorded by its tag's name.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/Audio/SilentAudio.h"
#include "engine/World.h"
#include "ui_toolkit/Audio/AudioManager.h"
#include "ui_toolkit/Services/ISoundSetting.h"

class SoundLog final : public UiToolkit::ISoundSetting {
public:
    // The effects of `folder` (the build's by default).
    explicit SoundLog(Engine::World& world, const std::string& folder = HEARTS_SOUND_DIR) {
        auto backend = std::make_unique<Engine::SilentAudio>();
        // Taken before the move: the audio system owns the back end afterwards, and this pointer
        // is the way back to its list.
        silent = backend.get();
        audio = std::make_unique<Engine::AudioSystem>(std::move(backend));
        // Created inactive so that the source, its system and the sounds are all set before the
        // components wake.
        auto& object = world.CreateObject("Audio", nullptr, false);
        auto& source = object.AddComponent<Engine::AudioSource>();
        source.SetSystem(audio.get());
        auto& manager = object.AddComponent<UiToolkit::AudioManager>();
        manager.Source = source;
        manager.Sounds = UiToolkit::AudioManager::LoadSounds(*audio, folder);
        object.SetActive(true);
        // The deleter does nothing because the locator does not own this object. The destructor
        // therefore has to take the registration back.
        Tarrow::ServiceLocator<UiToolkit::ISoundSetting>::SetInstance(
            std::shared_ptr<ISoundSetting>(this, [](auto*) {}));
    }
    ~SoundLog() override { Tarrow::ServiceLocator<UiToolkit::ISoundSetting>::SetInstance(nullptr); }

    bool IsSound() const override { return true; }

    // Tag names in play order.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        // The stem drops folder and extension: a path ending in "/CardMove.wav" becomes
        // "CardMove".
        for (const auto& play : silent->Played())
            names.push_back(std::filesystem::path(play.Path).stem().string());
        return names;
    }
    void Clear() { silent->ClearPlayed(); }

private:
    Engine::SilentAudio* silent = nullptr;
    std::unique_ptr<Engine::AudioSystem> audio;
};
