// What the tracking decision and the ad module add to the start until the footer first shows: both
// modules created and initialised, then frames of 100 ms until the stand-in shows the footer, the ad
// library answering at once (its start during the call, every load filled at the next frame). The world,
// the stand-in and the stores are made and let go untimed.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "MockInventory.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Configuration/AppDeclinationManager.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Events/EventManager.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Advertisement/Ads.h"
#include "Tarrow/Modules/Advertisement/Bans/AdVisibilityBanManager.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Clients/QVAdmobMediation.h"
#include "Tarrow/Modules/Att/AttManager.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/DataFolders.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/android/DesktopAndroid.h"

namespace {

using Platform::Android::DesktopAdMediation;

// Matches on the banner's class, so another kind of banner being visible does not end the wait.
bool FooterShows(const DesktopAdMediation& ads) {
    for (const auto& banner : ads.VisibleBanners())
        if (banner.ClassName == DesktopAdMediation::kFooterClass) return true;
    return false;
}

void BM_AttAndAdsUntilTheFooterShows(benchmark::State& state) {
    Platform::MainThreadQueue::Instance().BindMainThread();
    Platform::LogSink::Instance().SetEnabled(false);
    // mkdtemp overwrites the six X characters in place, hence the mutable string. From then on
    // root holds the real folder name, which the clean-up at the end relies on.
    std::string root = (std::filesystem::temp_directory_path() / "hearts-bench-XXXXXX").string();
    if (!::mkdtemp(root.data())) std::abort();
    const auto folders = Platform::DataFolders::UnderRoot(root);
    std::filesystem::create_directories(folders.DataPath());
    Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(std::make_shared<Platform::DataFolders>(folders));
    auto prefs = std::make_shared<Platform::PreferenceStore>(folders.PreferencesPath());
    Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(prefs);
    auto profile = std::make_shared<Platform::DeviceProfile>();
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
    // Lives outside the loop and adds up over all iterations. The counter at the end divides it,
    // so 30 frames in 10 iterations are reported as 3.
    int frames = 0;

    for (auto _ : state) {
        state.PauseTiming();
        // The preferences, the data cache's storage and the ad bans outlive an iteration, so they
        // are cleared here. Otherwise a later round would start with what an earlier one left
        // behind.
        prefs->DeleteAll();
        Tarrow::DataCache::SetStorage(nullptr);
        Tarrow::Modules::Advertisement::Common::AdVisibilityBanManager::Reset();
        // The ads reference below points into this object and is captured by the world's hook, so
        // the object must outlive the world. The tear-down lets them go in that order.
        auto android = std::make_unique<Platform::Android::DesktopAndroid>(profile);
        auto& ads = android->AdMediation();
        ads.SetInitialization(DesktopAdMediation::Initialization::DuringCall);
        ads.SetDefaultLoad(DesktopAdMediation::LoadOutcome::Fill(0));
        Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remoteConfig;
        remoteConfig.SetInitialFetchDone(true);
        Tarrow::Modules::Inventory::MockInventory inventory;
        auto ownedClock = std::make_unique<Engine::ManualClock>();
        // The world takes ownership of the clock. This plain pointer is kept to advance it and is
        // valid only until world.reset().
        Engine::ManualClock* clock = ownedClock.get();
        auto world = std::make_unique<Engine::World>(std::move(ownedClock));
        // The ad library reads the same manual clock as the world, so its delays pass in simulated
        // time and not in real waiting.
        ads.SetClock([clock] { return clock->Now(); });
        // Answers that have fallen due are handed out inside world->Step(), so without a step no
        // delayed load arrives.
        world->SetHook(Engine::FrameHook::Events, [&ads] { ads.ReleaseDue(); });
        Tarrow::ThreadManager::Create();
        auto& declination = world->CreateObject("AppDeclinationManager").AddComponent<Tarrow::AppDeclinationManager>();
        declination.Android.AndroidBannerAdUnit = "banner";
        declination.Android.AndroidMediumRectAdUnit = "mrec";
        declination.Android.AndroidInterstitialAdUnit = "interstitial";
        declination.Android.AndroidRewardedVideoAdUnit = "rewarded";
        // Nothing below asks for the footer, so the wait depends on this flag to bring it up.
        declination.Android.ShowFooterOnAdModuleReady = true;
        state.ResumeTiming();

        // The tracking module comes first because the ad module's Initialize takes a pointer to
        // it.
        auto* att = Tarrow::Modules::Att::AttManager::CreateInstance();
        att->Initialize(&remoteConfig, Tarrow::EventManager::Instance(), declination.Android, nullptr, &inventory);
        auto* module = Tarrow::Modules::Advertisement::Ads::CreateInstance();
        module->Initialize(&declination, &remoteConfig, nullptr, &inventory, nullptr, att, nullptr);
        // The test comes before the step, so a footer already up after Initialize costs no frame.
        // Each frame moves the clock by 0.1 s, so 30 frames are 3 simulated seconds.
        while (!FooterShows(ads) && frames < 1000000) {
            clock->AdvanceSeconds(0.1);
            world->Step();
            ++frames;
        }

        state.PauseTiming();
        // SkipWithError only marks the run and does not leave the body, so the tear-down below
        // still happens.
        if (!FooterShows(ads)) state.SkipWithError("the footer never showed");
        // The callback thread is left to finish before the world goes. The queue is drained
        // afterwards, so work posted up to then runs now and not in the next iteration.
        android->CallbackThread().WaitIdle();
        world.reset();
        Platform::MainThreadQueue::Instance().Drain();
        Tarrow::Modules::Advertisement::Mediation::Implementation::Clients::QVAdmobMediation::Release();
        android.reset();
        // The timer has to be running again here: the next iteration begins by pausing it, and the
        // library stops it itself when the loop ends.
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    // The locators are process-wide and share ownership, so they would keep these objects alive
    // beyond this benchmark.
    Tarrow::DataCache::SetStorage(nullptr);
    Tarrow::ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    Tarrow::ServiceLocator<Platform::DataFolders>::SetInstance(nullptr);
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_AttAndAdsUntilTheFooterShows)->Unit(benchmark::kMicrosecond);

}  // namespace
