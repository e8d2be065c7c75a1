// A frame of the table in the middle of a trick animation, offscreen at 1080 x 2340, and the start-up of
// the game scene to its first drawn frame, headless.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/Assets/AssetStore.h"
#include "engine/ManualClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/World.h"
#include "engine/World/WorldRenderer.h"
#include "game/GameController.h"
#include "game/GameTasks.h"
#include "game/View/TableLook.h"
#include "game/View/TableScene.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"

namespace {

Platform::DeviceProfile TallPhone() {
    Platform::DeviceProfile device;
    device.ScreenWidth = 1080;
    device.ScreenHeight = 2340;
    device.SafeArea = {0, 0, 1080, 2244};
    return device;
}

struct Table {
    explicit Table(const std::string& dataFile) {
        Platform::LogSink::Instance().SetEcho(false);
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(dataFile));
        auto owned = std::make_unique<Engine::ManualClock>();
        clock = owned.get();
        world = std::make_unique<Engine::World>(std::move(owned));
        Hearts::TableSceneOptions options;
        options.Assets = &assets;
        options.Device = TallPhone();
        options.ConfigFile = std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json";
        Hearts::TableScene::Build(*world, options);
    }
    ~Table() {
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
    }
    void Draw() {
        renderer.BeginFrame(Hearts::TableLook::ClearColor);
        Engine::WorldRenderer::DrawSprites(*world, renderer);
        renderer.EndFrame();
    }
    void Step(double seconds) {
        clock->AdvanceSeconds(seconds);
        world->Step();
    }

    Engine::AssetStore assets{HEARTS_BUILD_ASSETS_DIR};
    Engine::OffscreenRenderer renderer{1080, 2340};
    Engine::ManualClock* clock = nullptr;
    std::unique_ptr<Engine::World> world;
};

std::string DataFile(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / "hearts_table_bench";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / name);
    return (folder / name).string();
}

void BM_TableFrameMidTrick(benchmark::State& state) {
    Table table(DataFile("frame.sqlite3"));
    table.Step(1.0 / 60);  // the controller deals at its start
    auto& game = *Hearts::GameController::Instance()->Logic();
    auto* tasks = Hearts::GameTasks::Instance();
    // Pass the first three cards, then wait for a card in flight to the table.
    for (int i = 0; i < 20000; ++i) {
        table.Step(1.0 / 60);
        if (tasks->IsFurtherTask()) continue;
        auto& me = game.Players().front();
        if (game.PassStep() && me.PassCards().Count() < 3) {
            for (int c = 0; me.PassCards().Count() < 3; ++c) game.SetPassCard(me, me.Hand()[c]);
            game.PassCards();
        }
        if (!game.PassStep() && game.GetTable().CurrentTrick().Count() >= 2) break;
    }
    for (auto _ : state) table.Draw();
}
BENCHMARK(BM_TableFrameMidTrick)->Unit(benchmark::kMillisecond);

void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        Table table(DataFile("startup.sqlite3"));
        table.Step(1.0 / 60);
        table.Draw();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
