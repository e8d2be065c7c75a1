// One paid ad event as a unit reports it, on the main thread: Firebase "ad_revenue" and
// "ad_impression_revenue", AppsFlyer's ad revenue, the aggregate saved to the keyed store (the threshold
// is out of reach, so every event saves) and the hub's paid event. The store's disk sync that follows
// later is the store's and is not counted; "store_writes" counts the keyed-store writes per event.

#include <benchmark/benchmark.h>

#include <memory>

#include "RemoteConfigSystemFake.h"
#include "TempFolder.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Data/DataCacheStoragePrefs.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Advertisement/Mediation/Implementation/Units/UnitSteps.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsAggregator.h"
#include "Tarrow/Modules/Advertisement/Revenue/PaidEventsSender.h"
#include "engine/GameObject.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/LogSink.h"
#include "platform/MainThreadQueue.h"
#include "platform/PreferenceStore.h"
#include "platform/android/DesktopAndroid.h"
#include "platform/sdk/SdkRecorder.h"

namespace {

using namespace Tarrow;
using Modules::Advertisement::Mediation::Implementation::Units::UnitSteps;
using Modules::Advertisement::Revenue::PaidEventsAggregator;
using Modules::Advertisement::Revenue::PaidEventsSender;

// The preference-backed store, counting what is written through it.
class CountingStorage : public DataCacheStoragePrefs {
public:
    void SetString(std::string_view key, std::string_view value) override {
        ++writes;
        DataCacheStoragePrefs::SetString(key, value);
    }
    void SetInt(std::string_view key, std::int32_t value) override {
        ++writes;
        DataCacheStoragePrefs::SetInt(key, value);
    }
    void SetLong(std::string_view key, std::int64_t value) override {
        ++writes;
        DataCacheStoragePrefs::SetLong(key, value);
    }
    void DeleteKey(std::string_view key) override {
        ++writes;
        DataCacheStoragePrefs::DeleteKey(key);
    }
    std::int64_t writes = 0;
};

void OnePaidEventEndToEnd(benchmark::State& state) {
    Platform::MainThreadQueue::Instance().BindMainThread();
    Platform::LogSink::Instance().SetEcho(false);
    Platform::LogSink::Instance().SetEnabled(false);
    TempFolder folder;
    ServiceLocator<Platform::PreferenceStore>::SetInstance(
        std::make_shared<Platform::PreferenceStore>(folder / "prefs.sqlite3"));
    auto storage = std::make_shared<CountingStorage>();
    DataCache::SetStorage(storage);
    {
        auto profile = std::make_shared<Platform::DeviceProfile>();
        Platform::Android::DesktopAndroid android(profile);
        Engine::World world(std::make_unique<Engine::ManualClock>());
        Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
        remote.Initialize(Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
            {"ad_revenue_params", R"({"Threshold":1000000})"}});
        auto& aggregator = world.CreateObject("PaidEventsAggregator").AddComponent<PaidEventsAggregator>();
        aggregator.Initialize(&remote);
        PaidEventsSender sender([&aggregator] { return &aggregator; });
        const std::string adapter = "com.google.ads.mediation.admob.AdMobAdapter";
        // The key list is written once, at the first save.
        UnitSteps::ReportPaid(&sender, 1, "USD", "banner", "footer-id", adapter, 1, QVAdType::Banner);
        storage->writes = 0;
        for (auto _ : state)
            UnitSteps::ReportPaid(&sender, 1, "USD", "banner", "footer-id", adapter, 1, QVAdType::Banner);
        state.counters["store_writes"] =
            static_cast<double>(storage->writes) / static_cast<double>(state.iterations());
        Platform::Sdk::SdkRecorder::Instance().Clear();
    }
    Platform::MainThreadQueue::Instance().Drain();
    DataCache::SetStorage(nullptr);
    ServiceLocator<Platform::PreferenceStore>::SetInstance(nullptr);
}
BENCHMARK(OnePaidEventEndToEnd)->Unit(benchmark::kMicrosecond);

}  // namespace
