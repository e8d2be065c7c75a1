// The desktop player: opens the first scene on a device profile in a window, or, with --offscreen, runs
// a number of frames on a manual clock without a display and saves the last one as a PNG.
#include <cstdio>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <optional>
#include <string>
#include <vector>

#include "App.h"
#include "AppOptions.h"
#include "DataFolderInUse.h"
#include "Tarrow/Logging/Debug.h"
#include "platform/Files.h"
#include "engine/Render/OffscreenRenderer.h"
#include "engine/Render/WindowRenderer.h"

namespace {

constexpr int kDataFolderInUseStatus = 3;
constexpr int kLargeBlockBytes = 1 << 20;

}  // namespace

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Decoded pictures are freed once uploaded, and decoded again when a resize asks for another level of
    // detail; with glibc's sliding threshold such blocks came from the heap and were never given back, so
    // every resize grew the process. A fixed threshold keeps large blocks mapped and returned on free.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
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
    if (options->Version) {
        std::string number = Platform::Files::ReadText(HEARTS_BUILD_ASSETS_DIR "/build_number.txt").value_or("0");
        while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
        std::printf("hearts build %s, %s build: %s\n", number.c_str(), HEARTS_BUILD_TYPE,
                    Tarrow::Debug::isDebugBuild() ? "a testers' build, every device is a debug device"
                                                  : "the shipped build");
        return 0;
    }
    const bool offscreen = !options->Offscreen.empty();

    HeartsApp::App::Setup setup;
    setup.DataDir = options->DataDir;
    setup.Device = options->Device;
    setup.SourceAssets = HEARTS_SOURCE_ASSETS_DIR;
    setup.BuildAssets = HEARTS_BUILD_ASSETS_DIR;
    setup.Network = true;
    setup.BackEnd = offscreen ? Engine::RenderBackEnd::Offscreen : Engine::RenderBackEnd::Window;
    std::optional<HeartsApp::App> maybeApp;
    try {
        maybeApp.emplace(setup);
    } catch (const HeartsApp::DataFolderInUse& inUse) {
        // Nothing in the folder has been touched; the other copy's game stays as it is.
        std::fprintf(stderr, "hearts: %s\n", inUse.what());
        if (!offscreen) Engine::WindowRenderer::ShowErrorBox("Hearts", inUse.what());
        return kDataFolderInUseStatus;
    }
    HeartsApp::App& app = *maybeApp;
    if (!offscreen && !app.HasWindow()) {
        std::fputs("hearts: no display could be opened; start it in a desktop session or with --offscreen\n",
                   stderr);
        return 1;
    }
    app.Start();
    if (!offscreen) {
        app.Run();
        return 0;
    }
    for (int i = 0; i < options->Frames; ++i) {
        app.Step();
        if (options->AcceptConsent && app.ConsentShowing()) app.PressConsentAccept();
    }
    const bool saved = static_cast<Engine::OffscreenRenderer&>(app.Renderer()).SavePng(options->Offscreen);
    app.Quit();
    return saved ? 0 : 1;
}
