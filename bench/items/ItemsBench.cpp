// The item services' costs: one grant end to end (a 20-item record saved through the data cloud into
// the real preference store), a three-item VIP daily bonus, and the per-frame expiry walk when nothing
// has expired, with its heap allocations counted. `syncs` is the store's commits per iteration.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "../stores/StoreFolder.h"
#include "Tarrow/Data/DataCache.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/DataCloud/DataCloud.h"
#include "MockDataCloud.h"
#include "Tarrow/Modules/Inventory/Inventory.h"
#include "FakeOnlineTime.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Modules/VipStatus/SdkSubscriptionState.h"
#include "Tarrow/Modules/VipStatus/VipStatus.h"
#include "TimeProviderMock.h"
#include "engine/ManualClock.h"
#include "engine/World.h"
#include "platform/PreferenceStore.h"
#include "platform/android/DesktopAndroid.h"
#include "platform/sdk/Subscriptions.h"

namespace {

// Measures the inventory and VIP services on top of a preference store in a temporary folder. Each
// benchmark sets up the Android side, the folder, a world and the services in that order, fills
// the inventory, and only then reads a starting count, so that setup is left out of what it
// reports. Two of them report store commits per iteration; the third reports heap allocations,
// which the replaced global operator new adds to this counter for the whole program.
std::atomic<long> allocations{0};

}  // namespace

// Counts every allocation. GCC takes the replaced pair for a mismatch wherever it inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough: the count must not lose an increment between threads, but no other
    // data is published through it.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A request for 0 bytes asks malloc for 1, because malloc(0) may return null and operator new
    // must not.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Memory from the operator new above comes from malloc, so both forms of delete must hand it to
// free.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

using Tarrow::Modules::Inventory::Inventory;

// Needs a PreferenceStore registered with the locator, since the instance is used without a check.
std::uint64_t Commits() {
    return Tarrow::ServiceLocator<Platform::PreferenceStore>::Instance()->Commits();
}

void ReportSyncs(benchmark::State& state, std::uint64_t before) {
    // Both sides become double before dividing to keep fractions: 150 commits over 100 iterations
    // give 1.5, not 1.
    state.counters["syncs"] = static_cast<double>(Commits() - before) / static_cast<double>(state.iterations());
}

// The Android side as the app has it, so the native logger finds its class.
Platform::Android::DesktopAndroid& Android() {
    // Built on the first call and shared by every benchmark after it, since a local static lives
    // until the program ends.
    static Platform::Android::DesktopAndroid android(
        std::make_shared<Platform::DeviceProfile>(Platform::DeviceProfile::Default()));
    return android;
}

void AddItemEndToEnd(benchmark::State& state) {
    Android();
    StoreFolder folder;
    Engine::World world(std::make_unique<Engine::ManualClock>());
    auto* cloud = Tarrow::Modules::DataCloud::DataCloud::CreateInstance();
    cloud->Initialize();
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    auto* inventory = Inventory::CreateInstance();
    inventory->Initialize(cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remote);
    // Fills the record first, so the timed grants save 20 other items along with item_undo.
    for (int i = 0; i < 20; ++i) inventory->AddItem("item_theme_" + std::to_string(i), 1);
    const std::uint64_t before = Commits();
    for (auto _ : state) inventory->AddItem("item_undo", 1);
    ReportSyncs(state, before);
}
// Wall time sets the iteration count, so waiting for the disk is part of the result, and the CPU
// column covers all threads of the process.
BENCHMARK(AddItemEndToEnd)->MeasureProcessCPUTime()->UseRealTime();

void DailyBonusOfThreeItems(benchmark::State& state) {
    Android();
    StoreFolder folder;
    Tarrow::DateTime now = Tarrow::DateTime::FromCivil(2026, 12, 27, 12, 0, 0, Tarrow::DateTimeKind::Utc);
    // The clock reads now by reference, so changing the variable in the loop moves the date the
    // services see.
    Tarrow::DateTime::SetUtcClock([&now] { return now; });
    Engine::World world(std::make_unique<Engine::ManualClock>());
    Tarrow::Modules::DataCloud::MockDataCloud cloud;
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    remote.Initialize(R"({"VipConfig":{"Subscriptions":[{"SubscriptionId":"vip","DailyBonus":{"Items":[)"
                      R"({"ItemId":"item_undo","Count":3},{"ItemId":"item_coin","Count":50},)"
                      R"({"ItemId":"item_no_ads","Seconds":86400}]}}]}})");
    auto* inventory = Inventory::CreateInstance();
    inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remote);
    Platform::Sdk::Subscriptions::Instance().Reset();
    // The id must match the SubscriptionId in the config above, which is what ties the active
    // subscription to its bonus.
    Platform::Sdk::Subscriptions::Instance().SetActive("vip", true);
    auto* vip = Tarrow::Modules::VipStatus::VipStatus::Instance();
    vip->Initialize(&remote, std::make_shared<Tarrow::Modules::VipStatus::SdkSubscriptionState>(), inventory,
                    std::make_shared<Tarrow::Modules::OnlineTime::FakeOnlineTime>());
    // Each collection on the next day, so every one grants.
    const std::uint64_t before = Commits();
    for (auto _ : state) {
        now = now.AddSeconds(86400);
        vip->CollectDailyBonus();
    }
    ReportSyncs(state, before);
    // Each bonus holds 3 undos, so 10 iterations must leave 30; a day that granted nothing would
    // otherwise pass as a fast one.
    if (inventory->GetItemsCount("item_undo") != 3 * static_cast<int>(state.iterations()))
        state.SkipWithError("a collection did not grant");
    Platform::Sdk::Subscriptions::Instance().Reset();
    // The installed clock refers to the local now, so it has to go before this function returns.
    Tarrow::DateTime::SetUtcClock({});
}
BENCHMARK(DailyBonusOfThreeItems)->MeasureProcessCPUTime()->UseRealTime();

void ExpiryWithNothingExpired(benchmark::State& state) {
    Android();
    StoreFolder folder;
    Engine::World world(std::make_unique<Engine::ManualClock>());
    Tarrow::Modules::DataCloud::MockDataCloud cloud;
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    auto* inventory = Inventory::CreateInstance();
    inventory->Initialize(&cloud, std::make_shared<Tarrow::TimeProviderMock>(), &remote);
    // Gives the walk five timed items to look at, each with a day to run, so that none falls due
    // while it is measured.
    for (int i = 0; i < 5; ++i) inventory->AddTemporaryItem("item_timed_" + std::to_string(i), 86400, false);
    const long before = allocations.load();
    for (auto _ : state) inventory->Update();
    // kAvgIterations divides the total by the iteration count: 500 allocations over 1000 updates
    // show as 0.5.
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(ExpiryWithNothingExpired);

}  // namespace
