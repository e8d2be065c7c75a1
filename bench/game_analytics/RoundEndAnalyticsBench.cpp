// One round end's analytics as the main thread sends it: the handler's win sequence (six events with
// their flattened names) through the facade, the manager and both backends, the SDK stand-ins writing
// each call to their journal files in a data folder (argument 1) or keeping it in memory only (0), which
// shows what the stand-ins' file writes cost. Aim: well under 1 ms.

#include <benchmark/benchmark.h>

#include <memory>

#include "TempFolder.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Analytics/AnalyticsData.h"
#include "Tarrow/Modules/Facebook/FacebookManager.h"
#include "RemoteConfigSystemFake.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "game_analytics/AnalyticsEventsHelper.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

void BM_RoundEndAnalytics(benchmark::State& state) {
    Platform::LogSink::Instance().SetEnabled(false);
    Platform::MainThreadQueue::Instance().BindMainThread();
    TempFolder root;
    const auto folders = Platform::DataFolders::UnderRoot(root.Path());
    Platform::Files::CreateDirectories(folders.DataPath());
    Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(std::make_shared<Platform::DataFolders>(folders));
    Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
        std::make_shared<Platform::PreferenceStore>(folders.PreferencesPath()));
    auto& recorder = Platform::Sdk::SdkRecorder::Instance();
    if (state.range(0) == 1) recorder.SetDataFolder(folders.DataPath());
    {
        auto world = std::make_unique<Engine::World>(std::make_unique<Engine::ManualClock>());
        Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
        auto* facebook = Tarrow::Modules::Facebook::FacebookManager::CreateInstance();
        Tarrow::Analytics::Initialize(&remote, facebook, std::nullopt);
        remote.Initialize("{}");
        for (int i = 0; i < 3; ++i) world->Step();  // the Facebook SDK answers its start

        int score = 0;
        for (auto _ : state) {
            Hearts::AnalyticsEventsHelper::MatchWin(score++ % 100);
            world->Step();  // Facebook takes its queued app events a frame later
        }
        state.SetItemsProcessed(state.iterations());
        Tarrow::Analytics::ResetForTests();
        Tarrow::AnalyticsSystem::Data::ResetForTests();
        world.reset();
    }
    recorder.SetDataFolder({});
    recorder.Clear();
    Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
    Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
}
BENCHMARK(BM_RoundEndAnalytics)->ArgName("journal_files")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
