#pragma once
// The app as the desktop player runs it: the process-wide services the scenes need (the preference store
// behind both of its slots, the device, the data folders, the Android side, the SDK stand-ins' folders,
// localization, the library's records, the asset store), the world with the first
// scene and the game scene, and the frame hooks that feed the input and draw. Without a window it runs on
// a manual clock, so a test or a benchmark can step a whole start-up. Destroying it tears the services
// down in the reverse order and leaves the process as a fresh one would find it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ConsentScreen.h"
#include "engine/Assets/AssetStore.h"
#include "engine/Audio/AudioSystem.h"
#include "engine/ManualClock.h"
#include "engine/Render/RedrawFilter.h"
#include "engine/Render/Renderer.h"
#include "engine/Render/RendererFactory.h"
#include "engine/Text/Font.h"
#include "engine/Ui/UiRenderer.h"
#include "engine/World.h"
#include "game/record/GameConfig.h"
#include "platform/DataFolderLock.h"
#include "platform/DataFolders.h"
#include "platform/DeviceProfile.h"
#include "platform/PreferenceStore.h"

namespace Engine {
class InputSink;
}
namespace Platform {
class IHttpClient;
}
namespace Platform::Android {
class DesktopAndroid;
}
namespace Tarrow {
class TarrowConfig;
}
namespace Tarrow::Modules::RemoteConfigSystem {
class RemoteConfigDefaults;
}

namespace HeartsApp {

class App {
public:
    struct Setup {
        std::string DataDir;       // empty: the user's data folders
        std::string Device;        // a profile under the source assets' devices/; empty: the default phone
        // Apps installed beside the profile's own (tests: the tester companion app makes a debug device).
        std::vector<std::string> InstalledPackages;
        std::string SourceAssets;  // the authored assets (config, texts, devices)
        std::string BuildAssets;   // the baked card art
        // A window runs on the real clock; the other back ends on a manual one.
        Engine::RenderBackEnd BackEnd = Engine::RenderBackEnd::Offscreen;
        // Web requests through libcurl; off, the library gets no HTTP client (tests never reach out).
        bool Network = false;
    };

    // Throws DataFolderInUse, before touching the folder, when another copy holds the data folder.
    explicit App(const Setup& setup);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // Runs the start-up hooks and builds the first scene (or, for a test, another scene).
    void Start();
    void Start(std::string_view scene);
    // One frame of `seconds` on the manual clock (no effect with a window).
    void Step(double seconds = 1.0 / 60);
    // Frames until the window is closed.
    void Run();
    // A clean exit: the quit callbacks save the record and flush the stores; the world stops.
    void Quit();

    // Presses the accept button of the consent view that shows, through the pointer as a finger would;
    // false when no consent view shows.
    bool PressConsentAccept();
    bool ConsentShowing() const;
    // The game scene is open and its game has begun.
    bool AtTable() const;

    // The back key as the window reports it (Escape), through the same input path: a native alert that
    // shows takes it before the scene does.
    void BackKeyFromWindow();
    // The font the immediate-mode UI draws with.
    const Engine::Font* GuiFont() const { return font_.get(); }

    // A window back end that really opened one (false without a display).
    bool HasWindow() const;

    Engine::World& World() { return *world_; }
    Engine::Renderer& Renderer() { return *renderer_; }
    // Silent (recording every play) without a window.
    Engine::AudioSystem& Audio() { return *audio_; }
    // What of the frames reached the renderer.
    Engine::RedrawFilter& Frames() { return *frames_; }
    const Platform::DeviceProfile& Device() const { return *device_; }
    const Platform::DataFolders& Folders() const { return folders_; }
    const Platform::Android::DesktopAndroid& Android() const { return *android_; }
    Platform::Android::DesktopAndroid& Android() { return *android_; }

private:
    void FillServices();
    void BuildWorld();
    void MakeSceneServices();
    void ConnectItemServices();
    void Draw();
    Engine::GameObject* ShownAcceptButton() const;
    Engine::InputSink* SceneInput() const;

    Setup setup_;
    Platform::DataFolders folders_;
    // Before everything that reads or writes the folder, and so released after it all.
    Platform::DataFolderLock folderLock_;
    std::shared_ptr<Platform::DeviceProfile> device_;
    std::shared_ptr<Platform::PreferenceStore> preferences_;
    Hearts::GameConfig config_;
    std::unique_ptr<Tarrow::TarrowConfig> libraryConfig_;
    std::unique_ptr<Tarrow::Modules::RemoteConfigSystem::RemoteConfigDefaults> remoteDefaults_;
    std::shared_ptr<Engine::AssetStore> assets_;
    std::unique_ptr<Engine::Font> font_;
    std::unique_ptr<Platform::Android::DesktopAndroid> android_;
    std::shared_ptr<Platform::IHttpClient> http_;
    std::unique_ptr<Engine::Renderer> renderer_;
    std::unique_ptr<Engine::RedrawFilter> frames_;  // draws through to renderer_ only what changed
    std::unique_ptr<Engine::AudioSystem> audio_;
    std::unique_ptr<Engine::Ui::UiRenderer> ui_;
    Engine::ManualClock* manualClock_ = nullptr;
    std::unique_ptr<Engine::World> world_;
    bool itemServicesConnected_ = false;
    // The frame a scene was built in, which ends before its objects have started or updated.
    int64_t sceneBuiltFrame_ = -1;
    uint64_t drawnVersion_ = 0;  // the world's drawn state in the last frame drawn
    bool guiDrawn_ = false;      // an immediate-mode drawer drew in the last frame walked
    ConsentScreen::Parts consent_;
};

}  // namespace HeartsApp
