// One end-of-round pass over the user-distraction queue as the app has it: the downloaded update's
// install entry first (no flow in progress, so it declines), then the rating prompt, which evaluates
// without network and writes its record to the light store, flushed. The first benchmark holds the
// store's commits, so it counts the CPU work besides the disk sync; the second includes the sync.

#include <benchmark/benchmark.h>

#include "RemoteConfigSystemFake.h"
#include "TempFolder.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/AppRating/AppRatingModule.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateController.h"
#include "Tarrow/Native/Native.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/sdk/PlayInAppUpdates.h"

namespace {

using namespace Tarrow;
using Modules::AppRating::AppRatingModule;
using Modules::InAppUpdates::InAppUpdateController;
using Modules::RemoteConfigSystem::RemoteConfigSystemFake;

void RoundEndPass(benchmark::State& state, bool holdSyncs) {
    Platform::MainThreadQueue::Instance().BindMainThread();
    Platform::LogSink::Instance().SetEcho(false);
    Platform::LogSink::Instance().SetEnabled(false);
    TempFolder folder;
    auto store = std::make_shared<Platform::PreferenceStore>(folder / "prefs.sqlite3");
    ServiceLocator<Platform::PreferenceStore>::SetInstance(store);
    auto profile = std::make_shared<Platform::DeviceProfile>();
    profile->Reachability = Platform::NetworkReachability::NotReachable;
    ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
    Platform::Sdk::PlayInAppUpdates::Instance().Reset();
    // No plug-in behind the prompt: it never shows without network anyway.
    Native::SetRunningPlatform(RuntimePlatform::LinuxPlayer);
    {
        Engine::World world(std::make_unique<Engine::ManualClock>());
        RemoteConfigSystemFake remote;
        remote.Initialize(RemoteConfigSystemFake::Data{{InAppUpdateController::RemoteConfigKey, R"({"ShouldInitialize": true})"}});
        auto& updates = *InAppUpdateController::CreateInstance();
        updates.Initialize(&remote);
        Platform::MainThreadQueue::Instance().Drain();  // the check answers: nothing available
        world.Step();
        updates.Platform()->OnUpdateDownloaded().Raise(Modules::InAppUpdates::UpdateState::Downloaded);
        auto& rating = *AppRatingModule::CreateInstance();
        rating.Initialize(false, &EventManager::Instance());
        if (holdSyncs) store->HoldSaves();
        const auto commits = store->Commits();
        for (auto _ : state) EventManager::Instance().EmitOnCanDistractUser();
        state.counters["syncs per pass"] =
            benchmark::Counter(static_cast<double>(store->Commits() - commits), benchmark::Counter::kAvgIterations);
        if (holdSyncs) store->ReleaseSaves();
        state.counters["evaluations"] = static_cast<double>(rating.Data()->EventCount);
    }
    Platform::MainThreadQueue::Instance().Drain();
    Native::SetRunningPlatform(RuntimePlatform::Android);
    Platform::Sdk::PlayInAppUpdates::Instance().Reset();
    ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
}

void RoundEndPassBesidesTheSync(benchmark::State& state) {
    RoundEndPass(state, true);
}
BENCHMARK(RoundEndPassBesidesTheSync)->Unit(benchmark::kMicrosecond);

void RoundEndPassWithTheSync(benchmark::State& state) {
    RoundEndPass(state, false);
}
BENCHMARK(RoundEndPassWithTheSync)->Unit(benchmark::kMicrosecond);

}  // namespace
