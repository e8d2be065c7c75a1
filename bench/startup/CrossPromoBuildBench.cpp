// What the cross promotion adds to the library start-up: twelve database entries ordered by a
// twelve-member "cp_sorting_provider", one installed check per entry through the Android bridge. The
// budget is under 1 ms.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "Tarrow/Configuration/TarrowConfig.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/CrossPromotion/CrossPromo.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "platform/android/DesktopAndroid.h"

namespace {

using namespace Tarrow::Modules::CrossPromotion;

// Only the sorting key; the first fetch is done.
class SortingValue final : public Tarrow::Modules::RemoteConfigSystem::IRemoteConfigSystem {
public:
    explicit SortingValue(std::string value) : value_(std::move(value)) {}
    Tarrow::Event<>& OnConfigReady() override { return ready_; }
    bool InitializationFinished() const override { return true; }
    bool InitialFetchDone() const override { return true; }
    std::vector<std::string> GetKeys() const override { return {"cp_sorting_provider"}; }
    // Any other key yields nullopt, meaning no value at all, which a caller can tell from an empty
    // string.
    std::optional<std::string> GetValueString(std::string_view key) const override {
        if (key == "cp_sorting_provider") return value_;
        return std::nullopt;
    }

private:
    std::string value_;
    // Exists so that OnConfigReady has something to return. This class never raises it, so a
    // listener that waits for it is not called.
    Tarrow::Event<> ready_;
};

void BM_CrossPromoBuild(benchmark::State& state) {
    Platform::LogSink::Instance().SetEnabled(false);
    auto profile = std::make_shared<Platform::DeviceProfile>();
    // Two of the twelve ids built below, so the installed check meets both answers. The spelling
    // must match those ids exactly.
    profile->InstalledPackages = {"com.tarrow.game3", "com.tarrow.game7"};
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(profile);
    Platform::Android::DesktopAndroid android(profile);
    // Cleared before and after the run, so that this process-wide state neither comes from another
    // benchmark nor leaks into one.
    Tarrow::Modules::DeviceApps::DeviceApps::ResetForTests();
    Tarrow::TarrowConfig config;
    config.CrossPromo.AndroidDatabase = std::make_shared<CrossPromoAssetDatabase>();
    std::string sorting = "{";
    for (int i = 12; i >= 1; --i) {
        auto entry = std::make_shared<CrossPromoAssetDatabase::GameEntry>();
        entry->Id = "com.tarrow.game" + std::to_string(i);
        entry->AppName = "Game " + std::to_string(i);
        config.CrossPromo.AndroidDatabase->Register.push_back(entry);
        // Builds the JSON object by hand: the first member, 12, gets no comma, so the text runs
        // {"com.tarrow.game12":true,"com.tarrow.game11":true and so on down to game1. Nothing is
        // escaped, which holds because the ids contain only letters, digits and dots.
        sorting += (i == 12 ? "\"" : ",\"") + entry->Id + "\":true";
    }
    sorting += "}";
    // Called once all twelve entries are in Register, so that it sees the complete list.
    config.CrossPromo.AndroidDatabase->OnLoaded();
    // Receives its own copy of the text, so the closing brace has to be in place by now.
    const SortingValue remote(sorting);
    Engine::World world(std::make_unique<Engine::ManualClock>());
    // Stays outside the loop, so that creating the instance is not part of the figure and only
    // Build is timed.
    CrossPromo::CreateInstance();
    for (auto _ : state) {
        auto* module = CrossPromo::Build(&config, &remote);
        benchmark::DoNotOptimize(module->Entries().size());
    }
    // Also checks that repeated builds do not pile up: if each one appended its entries, two
    // iterations would already give 24. The two installed games count towards the twelve as well.
    if (CrossPromo::Instance()->Entries().size() != 12) state.SkipWithError("not all twelve games were listed");
    Tarrow::Modules::DeviceApps::DeviceApps::ResetForTests();
    Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    // The log sink is shared by the process, so it is switched back on for whatever runs next.
    Platform::LogSink::Instance().SetEnabled(true);
}
BENCHMARK(BM_CrossPromoBuild)->Unit(benchmark::kMicrosecond);

}  // namespace
