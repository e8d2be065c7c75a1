#pragma once
// The app's steps the benchmarks share: a fresh data folder, the setup headless in it, and the start to
// the table's first frame (pressing the consent a first start shows).

#include <cstdlib>
#include <filesystem>
#include <string>

#include "App.h"

namespace AppBench {

inline std::string FreshFolder() {
    std::string root = (std::filesystem::temp_directory_path() / "hearts-bench-XXXXXX").string();
    if (!::mkdtemp(root.data())) std::abort();
    return root;
}

inline HeartsApp::App::Setup SetupIn(const std::string& folder, Engine::RenderBackEnd backEnd) {
    HeartsApp::App::Setup setup;
    setup.DataDir = folder;
    setup.SourceAssets = HEARTS_ASSETS_DIR;
    setup.BuildAssets = HEARTS_BUILD_ASSETS_DIR;
    setup.BackEnd = backEnd;
    return setup;
}

// Frames from the start until the table's first frame; -1 when it never comes.
inline int StartToTable(HeartsApp::App& app) {
    app.Start();
    for (int frame = 1; frame <= 1000; ++frame) {
        app.Step();
        if (app.ConsentShowing()) app.PressConsentAccept();
        if (app.AtTable()) return frame;
    }
    return -1;
}

}  // namespace AppBench
