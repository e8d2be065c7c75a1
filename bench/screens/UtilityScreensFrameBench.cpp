// The first frames of the utility screens over the table, offscreen at 1080 x 2340, with the real item
// services: the frame in which the themes screen first activates (every thumbnail built and drawn), and the
// settings screen's first frame. Each iteration builds a fresh scene untimed, since both happen once.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "Tarrow/Framework/ServiceLocator.h"
#include "MockDataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaults.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Modules/Store/Store.h"
#include "Tarrow/Modules/Store/StoreModule.h"
#include "TimeProviderMock.h"
#include "engine/Assets/AssetStore.h"
#include "engine/ManualClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Text/Font.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/World.h"
#include "engine/World/WorldRenderer.h"
#include "game/items/StoreHelper.h"
#include "game/View/TableLook.h"
#include "game/View/TableScene.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "rules/RandomSource.h"
#include "screens/TablePanels.h"
#include "screens/sheet/UiUtilitySettings.h"
#include "screens/themes/UiUtilityThemes.h"
#include "ui_toolkit/EscButton/EscButton.h"

namespace {

Platform::DeviceProfile TallPhone() {
    Platform::DeviceProfile device;
    device.ScreenWidth = 1080;
    device.ScreenHeight = 2340;
    device.SafeArea = {0, 0, 1080, 2244};
    return device;
}

std::string DataFile() {
    const auto folder = std::filesystem::temp_directory_path() / "hearts_screens_bench";
    std::filesystem::create_directories(folder);
    std::filesystem::remove(folder / "prefs.sqlite3");
    return (folder / "prefs.sqlite3").string();
}

// The shipped price lists, so the themes screen offers what the app offers.
std::string ShippedStoreConfig() {
    const auto defaults = Tarrow::Modules::RemoteConfigSystem::RemoteConfigDefaults::Load(
        std::string(HEARTS_ASSETS_DIR) + "/remote-config/defaults.json");
    const auto found = defaults->Defaults.find(Tarrow::Modules::Store::StoreModule::RemoteConfigKey);
    return found == defaults->Defaults.end() ? "{}" : found->second;
}

struct Scene {
    Scene() {
        Platform::LogSink::Instance().SetEcho(false);
        Hearts::StoreHelper::ResetCacheForTests();
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(DataFile()));
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(std::make_shared<Platform::DeviceProfile>(TallPhone()));
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(assets);
        auto owned = std::make_unique<Engine::ManualClock>();
        clock = owned.get();
        world = std::make_unique<Engine::World>(std::move(owned));
        world->CreateObject("EscButton").AddComponent<UiToolkit::EscButton>();
        auto* inventory = Tarrow::Modules::Inventory::Inventory::CreateInstance();
        inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remoteConfig);
        auto* store = Tarrow::Modules::Store::StoreModule::CreateInstance();
        store->Initialize(inventory, &remoteConfig);
        Tarrow::Modules::Store::Store::SetInstance(
            std::shared_ptr<Tarrow::Modules::Store::IStore>(std::shared_ptr<Tarrow::Modules::Store::IStore>(), store));
        remoteConfig.Initialize(R"({"StoreConfig":)" + ShippedStoreConfig() + "}");
        Hearts::TableSceneOptions options;
        options.Assets = assets.get();
        options.Random = &random;
        options.Device = TallPhone();
        options.ConfigFile = std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json";
        const auto built = Hearts::TableScene::Build(*world, options);
        parts = Hearts::TablePanels::Build(*world, built, font.get(), false);
        for (int i = 0; i < 600; ++i) Step();
        Draw();
    }
    ~Scene() {
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        Tarrow::Modules::Store::Store::SetInstance(nullptr);
        Tarrow::ServiceLocator<Engine::AssetStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
        Hearts::StoreHelper::ResetCacheForTests();
    }
    void Draw() {
        renderer.BeginFrame(Hearts::TableLook::ClearColor);
        Engine::WorldRenderer::DrawSprites(*world, renderer);
        ui.Draw(*world, renderer);
        renderer.EndFrame();
    }
    void Step() {
        clock->AdvanceSeconds(1.0 / 60);
        world->Step();
    }

    std::shared_ptr<Engine::AssetStore> assets = std::make_shared<Engine::AssetStore>(HEARTS_BUILD_ASSETS_DIR);
    std::unique_ptr<Engine::Font> font = Engine::Font::DejaVuSans();
    Engine::OffscreenRenderer renderer{1080, 2340};
    Engine::Ui::UiRenderer ui{[this](const std::string& name) {
        return std::const_pointer_cast<Engine::Texture>(assets->LoadTexture(name));
    }};
    Tarrow::Modules::DataCloud::MockDataCloud cloud;
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
    HeartsLogic::RandomSource random{1234};  // the same deal each time, so that every frame is alike
    Engine::ManualClock* clock = nullptr;
    std::unique_ptr<Engine::World> world;
    Hearts::TablePanels::Parts parts;
};

// Fewer under a profiler, which runs the untimed set-up too.
#ifdef SCREENS_BENCH_ITERATIONS
constexpr int kIterations = SCREENS_BENCH_ITERATIONS;
#else
constexpr int kIterations = 20;
#endif

// Out of line so that a profiler can single out the measured frame.
[[gnu::noinline]] void MeasuredFrame(Scene& scene) {
    scene.Step();
    scene.Draw();
}

// The first push fits the sheet to the notches and activates the screen at the end of its frame; the next
// frame starts the screen (the themes screen builds its thumbnails then) and draws it.
template <class Open>
void FirstFrame(benchmark::State& state, Open open) {
    for (auto _ : state) {
        state.PauseTiming();
        auto scene = std::make_unique<Scene>();
        open(*scene);
        scene->Step();
        state.ResumeTiming();
        MeasuredFrame(*scene);
        state.PauseTiming();
        scene.reset();
        state.ResumeTiming();
    }
}

void BM_ThemesScreenFirstActivation(benchmark::State& state) {
    FirstFrame(state, [](Scene& scene) { scene.parts.Themes->Show(); });
}
BENCHMARK(BM_ThemesScreenFirstActivation)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

void BM_SettingsScreenFirstFrame(benchmark::State& state) {
    FirstFrame(state, [](Scene& scene) { scene.parts.Settings->Show(true); });
}
BENCHMARK(BM_SettingsScreenFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(kIterations);

}  // namespace

BENCHMARK_MAIN();
