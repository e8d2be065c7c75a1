// The desktop player: opens the game scene on a device profile in a window, or, with --offscreen, runs
// a number of frames on a manual clock without a display and saves the last one as a PNG.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "AppInventory.h"
#include "AppOptions.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Input/InputSystem.h"
#include "engine/ManualClock.h"
#include "engine/RealClock.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Render/RendererFactory.h"
#include "engine/StartupHooks.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/World.h"
#include "engine/World/WorldRenderer.h"
#include "game/View/TableLook.h"
#include "game/View/TableScene.h"
#include "localization/LocalizationController.h"
#include "localization/LocalizationSettings.h"
#include "platform/DataFolders.h"
#include "platform/Files.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"

int main(int argc, char** argv) {
    std::string error;
    const auto options = HeartsApp::AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!options) {
        std::fprintf(stderr, "hearts: %s\n%s", error.c_str(), HeartsApp::AppOptions::Usage);
        return 2;
    }
    if (options->Help) {
        std::fputs(HeartsApp::AppOptions::Usage, stdout);
        return 0;
    }
    const bool offscreen = !options->Offscreen.empty();

    const Platform::DataFolders folders = options->DataDir.empty()
                                              ? Platform::DataFolders::FromEnvironment()
                                              : Platform::DataFolders::UnderRoot(options->DataDir);
    Platform::Files::CreateDirectories(folders.DataPath());
    auto preferences = std::make_shared<Platform::PreferenceStore>(folders.PreferencesPath());
    Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(preferences);
    Tarrow::ServiceLocator<Hearts::IInventory>::SetInstance(std::make_shared<HeartsApp::AppInventory>());

    const Platform::DeviceProfile device =
        options->Device.empty() ? Platform::DeviceProfile::Default()
                                : Platform::DeviceProfile::Load(
                                      std::string(HEARTS_SOURCE_ASSETS_DIR) + "/devices", options->Device);

    // Texts in the stored or device language, English where a language has none.
    namespace Loc = Quorvin::Localization::Core;
    Loc::LocalizationController::SetPlatform(preferences, device.Language, "Hearts");
    Loc::LocalizationController::RegisterSettings(Loc::LocalizationSettings::Load(
        std::string(HEARTS_SOURCE_ASSETS_DIR) + "/config/LocalizationSettings.json",
        std::string(HEARTS_SOURCE_ASSETS_DIR) + "/localization"));
    Engine::AssetStore assets(HEARTS_BUILD_ASSETS_DIR);

    std::unique_ptr<Engine::Clock> clock;
    Engine::ManualClock* manual = nullptr;
    if (offscreen) {
        auto owned = std::make_unique<Engine::ManualClock>();
        manual = owned.get();
        clock = std::move(owned);
    } else {
        clock = std::make_unique<Engine::RealClock>();
    }

    std::unique_ptr<Engine::Renderer> renderer =
        offscreen ? std::make_unique<Engine::OffscreenRenderer>(device.ScreenWidth, device.ScreenHeight)
                  : Engine::RendererFactory::Create(Engine::RenderBackEnd::Window, device);
    {
        Engine::World world(std::move(clock));
        Hearts::TableSceneOptions sceneOptions;
        sceneOptions.Assets = &assets;
        sceneOptions.Device = device;
        sceneOptions.ConfigFile = std::string(HEARTS_SOURCE_ASSETS_DIR) + "/config/GameConfig.json";
        world.AddScene(std::string(Hearts::TableScene::Name),
                       [&](Engine::World& w) { Hearts::TableScene::Build(w, sceneOptions); });
        world.SetHook(Engine::FrameHook::Events, [&] {
            if (auto* input = Engine::InputSystem::Find(world)) renderer->PollEvents(*input);
            Platform::MainThreadQueue::Instance().Drain();
        });
        // UI pictures are asset textures named by path.
        Engine::Ui::UiRenderer ui([&assets](const std::string& name) {
            return std::const_pointer_cast<Engine::Texture>(assets.LoadTexture(name));
        });
        world.SetHook(Engine::FrameHook::Render, [&] {
            renderer->BeginFrame(Hearts::TableLook::ClearColor);
            Engine::WorldRenderer::DrawSprites(world, *renderer);
            ui.Draw(world, *renderer);
            renderer->EndFrame();
        });
        Engine::StartupHooks noHooks;
        world.Start(Hearts::TableScene::Name, noHooks);
        if (offscreen) {
            for (int i = 0; i < options->Frames; ++i) {
                manual->Advance(std::chrono::nanoseconds(16'666'667));
                world.Step();
            }
            auto& target = static_cast<Engine::OffscreenRenderer&>(*renderer);
            if (!target.SavePng(options->Offscreen)) return 1;
        } else {
            world.Run();
        }
    }
    Platform::MainThreadQueue::Instance().Drain();
    Tarrow::ServiceLocator<Hearts::IInventory>::SetInstance(nullptr);
    Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
    Loc::LocalizationController::Reset();
    return 0;
}
