// The debug menu over the app's table on a tester's phone, headless on the offscreen back end and the
// manual clock, 60 frames a second, with 30 remote-config keys (the five built-in defaults and 25 from the
// server stand-in):
// - the menu's first frames: the overlay made, the frame that creates every page, and the frame that
//   shows Main with its rows, drawn;
// - Remote Config's first showing: from the tab's selection to the drawn frame that lists every key;
// - a frame of the table with the menu closed and with it open on Main, each either as the app runs
//   (unchanged frames skip the rasterizer) or drawn every frame (argument 1).
// - a frame of the table with the menu open on the Ads page's General tab and the ad-timers overlay on;
// - one inventory change with the Inventory page built and hidden: its subscription rebuilds the item rows
//   at once, on the main thread.
// `frames` says how many frames one iteration spans.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "App.h"
#include "AppBenchSteps.h"
#include "Tarrow/DebugMenu/DebugMenuSystem.h"
#include "Tarrow/DebugMenu/DebugMenuSystemInitializer.h"
#include "Tarrow/Modules/Advertisement/DebugPages/AdsDebugPage.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystem.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigSystemDebugMenu.h"
#include "debug/InventoryDebugMenu.h"
#include "game/session/GameTasks.h"
#include "platform/Files.h"
#include "platform/LogSink.h"
#include "platform/sdk/FirebaseRemoteConfig.h"

namespace {

using Tarrow::DebugMenu::DebugMenuSystem;
using Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemDebugMenu;

constexpr int ServerKeys = 25;

// 25 keys: every fifth a plain text, the rest JSON objects of a few members as the real configs are.
std::string ServerConfig() {
    std::string json = "{";
    for (int i = 0; i < ServerKeys; ++i) {
        if (i > 0) json += ",";
        const std::string key = "\"BenchConfig" + std::to_string(i) + "\":";
        if (i % 5 == 0)
            json += key + "\"variant_" + std::to_string(i) + "\"";
        else
            json += key + R"({"Enabled":true,"Weights":[1,2,3,5,8],"Name":"offer )" + std::to_string(i) +
                    R"(","Limits":{"PerDay":3,"Cooldown":3600}})";
    }
    return json + "}";
}

// The app at the table, settled, on a tester's phone.
class MenuApp {
public:
    MenuApp() : folder_(AppBench::FreshFolder()) {
        Platform::LogSink::Instance().SetEnabled(false);
        auto setup = AppBench::SetupIn(folder_, Engine::RenderBackEnd::Offscreen);
        setup.Device = "tester-phone";
        const std::string data = Platform::Files::Join(folder_, "data");
        Platform::Files::CreateDirectories(data);
        Platform::Files::WriteText(Platform::Files::Join(data, Platform::Sdk::FirebaseRemoteConfig::kServerFileName),
                                   ServerConfig());
        app_ = std::make_unique<HeartsApp::App>(setup);
        if (AppBench::StartToTable(*app_) < 0) return;
        for (int i = 0; i < 6000 && Hearts::GameTasks::Instance()->IsFurtherTask(); ++i) app_->Step();
        for (int i = 0; i < 120; ++i) app_->Step();
        ready_ = DebugMenuSystem::Instance() != nullptr;
    }
    ~MenuApp() {
        app_->Quit();
        app_.reset();
        std::filesystem::remove_all(folder_);
    }
    MenuApp(const MenuApp&) = delete;
    MenuApp& operator=(const MenuApp&) = delete;

    bool Ready(benchmark::State& state) const {
        if (!ready_) state.SkipWithError("no table with a debug menu");
        return ready_;
    }
    HeartsApp::App& App() { return *app_; }
    static DebugMenuSystem& Menu() { return *DebugMenuSystem::Instance(); }

    // A menu made afresh: the old one gone, the new one made in the frame that follows.
    void Recreate() {
        if (auto* menu = DebugMenuSystem::Instance()) app_->World().Destroy(menu->Owner());
        app_->Step();
        Tarrow::Modules::DebugMenuSystem::DebugMenuSystemInitializer::CreateMenu(app_->World());
    }
    // The two frames from the menu's creation to Main shown.
    void FirstFrames() {
        app_->Step();
        Menu().OpenMenu();
        app_->Step();
    }
    template <class Page>
    static int TabOf() {
        const auto& pages = Menu().Pages();
        for (size_t i = 0; i < pages.size(); ++i)
            if (dynamic_cast<Page*>(pages[i].Get())) return static_cast<int>(i);
        return -1;
    }
    static int RemoteConfigTab() { return TabOf<RemoteConfigSystemDebugMenu>(); }

private:
    std::string folder_;
    std::unique_ptr<HeartsApp::App> app_;
    bool ready_ = false;
};

// One app for every benchmark (a start takes seconds); main drops it before the process ends.
std::unique_ptr<MenuApp> shared;
MenuApp& SharedApp() {
    if (!shared) shared = std::make_unique<MenuApp>();
    return *shared;
}

void BM_MenuFirstFrames(benchmark::State& state) {
    MenuApp& app = SharedApp();
    if (!app.Ready(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        app.Recreate();
        state.ResumeTiming();
        app.FirstFrames();
    }
    state.counters["frames"] = 2;
    state.counters["pages"] = static_cast<double>(MenuApp::Menu().Pages().size());
    MenuApp::Menu().CloseMenu();
}
BENCHMARK(BM_MenuFirstFrames)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_RemoteConfigFirstShowing(benchmark::State& state) {
    MenuApp& app = SharedApp();
    if (!app.Ready(state)) return;
    int frames = 0;
    size_t rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app.Recreate();
        app.FirstFrames();
        const int tab = MenuApp::RemoteConfigTab();
        if (tab < 0) {
            state.SkipWithError("no Remote Config page");
            return;
        }
        auto* page = static_cast<RemoteConfigSystemDebugMenu*>(MenuApp::Menu().Pages()[tab].Get());
        state.ResumeTiming();
        MenuApp::Menu().OnTabSelected(tab);
        // The list may be built within the selection; the frame that draws it ends the showing.
        frames = 0;
        do {
            app.App().Step();
            ++frames;
        } while (page->Rebuilds() == 0 && frames < 10);
        rows = page->Rows().size();
    }
    const auto* module = Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystem::Instance();
    state.counters["keys"] = module ? static_cast<double>(module->GetKeys().size()) : 0;
    state.counters["frames"] = frames;
    state.counters["rows"] = static_cast<double>(rows);
    MenuApp::Menu().CloseMenu();
}
BENCHMARK(BM_RemoteConfigFirstShowing)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_InventoryChangeWithTheInventoryPageHidden(benchmark::State& state) {
    MenuApp& app = SharedApp();
    if (!app.Ready(state)) return;
    app.Recreate();
    app.FirstFrames();
    auto* page = MenuApp::Menu().CreatePage<Hearts::InventoryDebugMenu>();
    const auto& pages = MenuApp::Menu().Pages();
    for (size_t i = 0; i < pages.size(); ++i)
        if (pages[i].Get() == page) MenuApp::Menu().OnTabSelected(static_cast<int>(i));
    app.App().Step();
    MenuApp::Menu().OnTabSelected(0);
    MenuApp::Menu().CloseMenu();
    app.App().Step();
    auto* inventory = Tarrow::Modules::Inventory::Inventory::Instance();
    if (!inventory || page->Owner().ActiveInHierarchy()) {
        state.SkipWithError("no hidden Inventory page over the inventory");
        return;
    }
    // One change an iteration: one more, then one fewer.
    bool add = true;
    for (auto _ : state) {
        if (add) inventory->AddItem("item_bench", 1);
        else inventory->RemoveItem("item_bench", 1);
        add = !add;
    }
    state.counters["rows"] = static_cast<double>(page->ContentList().size());
}
BENCHMARK(BM_InventoryChangeWithTheInventoryPageHidden)->Unit(benchmark::kMicrosecond);

enum class Shown { Closed, Main, AdsGeneralWithTimers };

// The Ads page's General tab and its timers overlay; false when there is no such page.
bool ShowAdsGeneralWithTimers(MenuApp& app) {
    using Tarrow::Modules::Advertisement::DebugPages::AdsDebugPage;
    const int tab = MenuApp::TabOf<AdsDebugPage>();
    if (tab < 0) return false;
    MenuApp::Menu().OnTabSelected(tab);
    app.App().Step();
    auto* general = static_cast<AdsDebugPage*>(MenuApp::Menu().Pages()[tab].Get())->General();
    if (!general) return false;
    general->SetTimersShown(true);
    return true;
}

// Argument 0: frames as the app runs them; 1: each frame drawn whether or not it changed.
void IdleFrames(benchmark::State& state, Shown shown) {
    MenuApp& app = SharedApp();
    if (!app.Ready(state)) return;
    if (shown == Shown::Closed) {
        MenuApp::Menu().CloseMenu();
    } else {
        app.Recreate();
        app.FirstFrames();
    }
    if (shown == Shown::AdsGeneralWithTimers && !ShowAdsGeneralWithTimers(app)) {
        state.SkipWithError("no Ads page");
        return;
    }
    for (int i = 0; i < 120; ++i) app.App().Step();  // past the rows' first refresh
    const int64_t before = app.App().Frames().FramesPassed();
    for (auto _ : state) {
        if (state.range(0) == 1) app.App().Frames().Invalidate();
        app.App().Step();
    }
    state.counters["drawn_share"] =
        static_cast<double>(app.App().Frames().FramesPassed() - before) / static_cast<double>(state.iterations());
    if (shown == Shown::AdsGeneralWithTimers) {
        using Tarrow::Modules::Advertisement::DebugPages::AdsDebugPage;
        static_cast<AdsDebugPage*>(MenuApp::Menu().Pages()[MenuApp::TabOf<AdsDebugPage>()].Get())->General()->SetTimersShown(false);
    }
    MenuApp::Menu().CloseMenu();
}
void BM_TableFrameMenuClosed(benchmark::State& state) { IdleFrames(state, Shown::Closed); }
void BM_TableFrameMenuOpenOnMain(benchmark::State& state) { IdleFrames(state, Shown::Main); }
void BM_TableFrameAdsGeneralWithTimers(benchmark::State& state) { IdleFrames(state, Shown::AdsGeneralWithTimers); }
BENCHMARK(BM_TableFrameMenuClosed)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFrameMenuOpenOnMain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableFrameAdsGeneralWithTimers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    shared.reset();
    benchmark::Shutdown();
    return 0;
}
