// A frame of the table with its panels, offscreen at 1080 x 2340: the bare table, the round results
// sliding in, and the score panel open, in one run so that the three compare.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/Assets/AssetStore.h"
#include "engine/ManualClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Text/Font.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/World.h"
#include "engine/World/WorldRenderer.h"
#include "game/View/TableLook.h"
#include "game/View/TableScene.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "screens/TablePanels.h"
#include "screens/UiEndRoundPanel.h"
#include "screens/UiEndRoundPanelAnim.h"
#include "screens/UiFlyingItems.h"
#include "screens/UiScorePanel.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace {

Platform::DeviceProfile TallPhone() {
    Platform::DeviceProfile device;
    device.ScreenWidth = 1080;
    device.ScreenHeight = 2340;
    device.SafeArea = {0, 0, 1080, 2244};
    return device;
}

std::string DataFile(const char* name) {
    const auto folder = std::filesystem::temp_directory_path() / "hearts_panels_bench";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / name);
    return (folder / name).string();
}

struct Table {
    explicit Table(const char* name) {
        Platform::LogSink::Instance().SetEcho(false);
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(DataFile(name)));
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(std::make_shared<Platform::DeviceProfile>(TallPhone()));
        auto owned = std::make_unique<Engine::ManualClock>();
        clock = owned.get();
        world = std::make_unique<Engine::World>(std::move(owned));
        world->CreateObject("EscButton").AddComponent<UiToolkit::EscButton>();
        Hearts::TableSceneOptions options;
        options.Assets = &assets;
        options.Device = TallPhone();
        options.ConfigFile = std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json";
        const auto built = Hearts::TableScene::Build(*world, options);
        parts = Hearts::TablePanels::Build(*world, built, font.get(), false);
        Step(1.0 / 60);  // the controller deals at its start
        for (int i = 0; i < 600; ++i) Step(1.0 / 60);
    }
    ~Table() {
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    }
    void Draw() {
        renderer.BeginFrame(Hearts::TableLook::ClearColor);
        Engine::WorldRenderer::DrawSprites(*world, renderer);
        ui.Draw(*world, renderer);
        renderer.EndFrame();
    }
    void Step(double seconds) {
        clock->AdvanceSeconds(seconds);
        world->Step();
    }

    Engine::AssetStore assets{HEARTS_BUILD_ASSETS_DIR};
    std::unique_ptr<Engine::Font> font = Engine::Font::DejaVuSans();
    Engine::OffscreenRenderer renderer{1080, 2340};
    Engine::Ui::UiRenderer ui{[this](const std::string& name) {
        return std::const_pointer_cast<Engine::Texture>(assets.LoadTexture(name));
    }};
    Engine::ManualClock* clock = nullptr;
    std::unique_ptr<Engine::World> world;
    Hearts::TablePanels::Parts parts;
};

void BM_BareTableFrame(benchmark::State& state) {
    Table table("bare.sqlite3");
    for (auto _ : state) table.Draw();
}
BENCHMARK(BM_BareTableFrame)->Unit(benchmark::kMillisecond);

void BM_EndRoundPanelEntering(benchmark::State& state) {
    Table table("round.sqlite3");
    auto& animation = *table.parts.EndRound->Animation.Get();
    animation.ShowAnimation();
    // Half way through the slide, after the fade's delay.
    table.Step(Hearts::UiEndRoundPanelAnim::Delay + animation.AppearTime / 2);
    for (auto _ : state) table.Draw();
}
BENCHMARK(BM_EndRoundPanelEntering)->Unit(benchmark::kMillisecond);

void BM_ScorePanelOpen(benchmark::State& state) {
    Table table("score.sqlite3");
    table.parts.Score->Show();
    table.Step(1);
    for (auto _ : state) table.Draw();
}
BENCHMARK(BM_ScorePanelOpen)->Unit(benchmark::kMillisecond);

// Ten undo icons in the air at once, as the daily bonus flies them.
void BM_UndoIconsInFlight(benchmark::State& state) {
    Table table("icons.sqlite3");
    auto& items = *table.parts.Rewards.FlyingItems;
    items.MotionTime = 60;
    items.UndoAnimation.MotionInterval = 0.01f;
    items.Animate({200, 300, 0}, {900, 2000, 0}, "item_undo", 10);
    for (int i = 0; i < 30; ++i) table.Step(1.0 / 60);
    if (items.IconsInFlight() != 10) state.SkipWithError("the icons did not all take off");
    for (auto _ : state) table.Draw();
}
BENCHMARK(BM_UndoIconsInFlight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
