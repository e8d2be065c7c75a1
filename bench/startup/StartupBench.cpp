// The library start-up, headless on a manual clock: from Initialize until OnAsyncInitialized, with the
// SDK stand-ins answering in the next frame. The budget is "well under a second" to the game scene.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/DebugMenu/DebugMenuRemoteConfig.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/InMemoryPreferenceStore.h"
#include "Tarrow/TarrowInitializer.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/sdk/FirebaseInstallations.h"
#include "platform/sdk/FirebaseRemoteConfig.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

// Each iteration times a whole cycle: a new world with its clock, the declination manager, the
// initializer, the frames until it reports done, and the world's teardown. The folder and the
// registered services are set up once before the loop, so later iterations find whatever earlier
// ones left in them.
void BM_LibraryStartUp(benchmark::State& state) {
    Platform::MainThreadQueue::Instance().BindMainThread();
    Platform::LogSink::Instance().SetEnabled(false);
    // mkdtemp overwrites the six X characters in place, so it needs a writable string; afterwards
    // root holds the name of the folder it made.
    std::string root = (std::filesystem::temp_directory_path() / "hearts-bench-XXXXXX").string();
    if (!::mkdtemp(root.data())) std::abort();
    auto folders = Platform::DataFolders::UnderRoot(root);
    Platform::Files::CreateDirectories(folders.DataPath());
    Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(
        std::make_shared<Platform::DataFolders>(folders));
    Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
        std::make_shared<Platform::PreferenceStore>(folders.PreferencesPath()));
    Tarrow::ServiceLocator<Tarrow::IPreferenceStore>::SetInstance(
        std::make_shared<Tarrow::InMemoryPreferenceStore>());
    Platform::Sdk::FirebaseRemoteConfig::Instance().SetDataFolder(folders.DataPath());
    Platform::Sdk::FirebaseInstallations::Instance().SetDataFolder(folders.DataPath());
    Tarrow::DebugMenu::DebugMenuRemoteConfig::Initialize(false);

    int frames = 0;
    for (auto _ : state) {
        auto clock = std::make_unique<Engine::ManualClock>();
        // The world takes ownership of the clock, so the plain pointer is taken before the move
        // and is good only while this iteration's world lives.
        Engine::ManualClock* manual = clock.get();
        Engine::World world(std::move(clock));
        world.CreateObject("AppDeclinationManager").AddComponent<Tarrow::AppDeclinationManager>();
        auto& initializer = Tarrow::TarrowInitializer::CreateForFirstScene(world);
        initializer.Initialize();
        frames = 0;
        // The cap ends a start-up that does not finish: 1000 frames of 1/60 s are about 16.7
        // simulated seconds, and the counter then reads 1000.
        while (!initializer.AsyncInitialized() && frames < 1000) {
            manual->AdvanceSeconds(1.0 / 60);
            world.Step();
            ++frames;
        }
        Platform::Sdk::SdkRecorder::Instance().Clear();
    }
    // The count restarts in each iteration, so this reports the frames of the last one, not a sum
    // or an average.
    state.counters["frames"] = frames;
    Platform::MainThreadQueue::Instance().Drain();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_LibraryStartUp)->Unit(benchmark::kMicrosecond);

}  // namespace
