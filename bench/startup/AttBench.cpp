// What the tracking-prompt decision adds to the start: the module created and initialised with the
// Android provider, every input already known (so the cached record is written as well), on a fresh
// preference store. World set-up and tear-down are not timed.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "MockInventory.h"
#include "RemoteConfigSystemFake.h"
#include "VipStatusFake.h"
#include "Tarrow/Configuration/AppDeclinationAndroid.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"

namespace {

void BM_AttDecision(benchmark::State& state) {
    Platform::MainThreadQueue::Instance().BindMainThread();
    Platform::LogSink::Instance().SetEnabled(false);
    std::string root = (std::filesystem::temp_directory_path() / "hearts-bench-XXXXXX").string();
    if (!::mkdtemp(root.data())) std::abort();
    auto prefs = std::make_shared<Platform::PreferenceStore>(root + "/prefs.sqlite3");
    Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(prefs);

    Tarrow::AppDeclinationAndroid declination;
    declination.VipEnabled = true;

    for (auto _ : state) {
        state.PauseTiming();
        prefs->DeleteAll();
        // Fresh services each time, as a launch has: listeners from earlier rounds would pile up on them.
        Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
        remoteConfig.Initialize(R"({"att_config":{"ShowForOldUsers":true}})");
        Tarrow::EventManager events;
        Tarrow::Modules::VipStatus::VipStatusFake vip;
        Tarrow::Modules::Inventory::MockInventory inventory;
        auto world = std::make_unique<Engine::World>(std::make_unique<Engine::ManualClock>());
        state.ResumeTiming();
        auto* manager = Tarrow::Modules::Att::AttManager::CreateInstance();
        manager->Initialize(&remoteConfig, events, declination, &vip, &inventory);
        benchmark::DoNotOptimize(manager->CurrentAttStatus());
        state.PauseTiming();
        world.reset();
        state.ResumeTiming();
    }
    Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
    Platform::MainThreadQueue::Instance().Drain();
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_AttDecision)->Unit(benchmark::kMicrosecond);

}  // namespace
