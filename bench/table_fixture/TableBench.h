/*
 * Builds the whole table scene once per object and lets a benchmark drive it by hand. Step moves
 * time and the world forward without drawing; Draw renders the current state without moving time,
 * so the two can be measured apart. The constructor fills the global service slots and the
 * destructor empties them, so two benches must not be alive at once.
 */
#pragma once
// The table scene as the benchmarks build it: offscreen at 1080 x 2340 on a manual clock, in a fresh data
// file, logs silenced. Draws the world's sprites and, when given one, the UI canvas after them.
#include <filesystem>
#include <memory>
#include <string>

#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/Assets/AssetStore.h"
#include "engine/ManualClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/World.h"
#include "engine/World/WorldRenderer.h"
#include "game/View/TableLook.h"
#include "game/View/TableScene.h"
#include "platform/DeviceProfile.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "ui_toolkit/EscButton/EscButton.h"

class TableBench {
public:
    // The safe area is 2244 high on a 2340 screen, which leaves a strip of 96 pixels outside it.
    static Platform::DeviceProfile TallPhone() {
        Platform::DeviceProfile device;
        device.ScreenWidth = 1080;
        device.ScreenHeight = 2340;
        device.SafeArea = {0, 0, 1080, 2244};
        return device;
    }

    // A data file of that name in the bench's own temporary folder, removed first.
    static std::string DataFile(const std::string& folderName, const std::string& name) {
        const auto folder = std::filesystem::temp_directory_path() / folderName;
        std::filesystem::create_directories(folder);
        std::filesystem::remove(folder / name);
        return (folder / name).string();
    }

    explicit TableBench(const std::string& dataFile) {
        Platform::LogSink::Instance().SetEcho(false);
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(
            std::make_shared<Platform::PreferenceStore>(dataFile));
        // The registered profile and options.Device below are separate copies with equal values;
        // changing one later does not change the other.
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(
            std::make_shared<Platform::DeviceProfile>(TallPhone()));
        auto owned = std::make_unique<Engine::ManualClock>();
        clock = owned.get();
        world = std::make_unique<Engine::World>(std::move(owned));
        world->CreateObject("EscButton").AddComponent<UiToolkit::EscButton>();
        Hearts::TableSceneOptions options;
        // The scene gets a pointer to the member store, which is declared before world and so is
        // also destroyed after it.
        options.Assets = &assets;
        options.Device = TallPhone();
        options.ConfigFile = std::string(HEARTS_ASSETS_DIR) + "/config/GameConfig.json";
        built = Hearts::TableScene::Build(*world, options);
    }
    ~TableBench() {
        // The world goes first, while its components can still reach the services. The queue is
        // drained next, so callbacks still waiting run before the slots are emptied.
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    }
    TableBench(const TableBench&) = delete;
    TableBench& operator=(const TableBench&) = delete;

    // The UI is drawn after the sprites and so lies over them; without a UI renderer only the
    // sprites are drawn.
    void Draw(Engine::Ui::UiRenderer* ui = nullptr) {
        renderer.BeginFrame(Hearts::TableLook::ClearColor);
        Engine::WorldRenderer::DrawSprites(*world, renderer);
        if (ui) ui->Draw(*world, renderer);
        renderer.EndFrame();
    }
    void Step(double seconds) {
        // The clock moves before the world steps, so this step already sees the new time.
        clock->AdvanceSeconds(seconds);
        world->Step();
    }
    // A UI renderer that finds its pictures in the build's assets.
    std::unique_ptr<Engine::Ui::UiRenderer> MakeUiRenderer() {
        return std::make_unique<Engine::Ui::UiRenderer>([this](const std::string& name) {
            return std::const_pointer_cast<Engine::Texture>(assets.LoadTexture(name));
        });
    }

    Engine::AssetStore assets{HEARTS_BUILD_ASSETS_DIR};
    Engine::OffscreenRenderer renderer{1080, 2340};
    Engine::ManualClock* clock = nullptr;
    std::unique_ptr<Engine::World> world;
    Hearts::TableScene::Built built;
};
