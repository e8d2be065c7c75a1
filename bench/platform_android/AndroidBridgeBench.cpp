// What a trip over the Android bridge costs on the desktop: a static call with its journal entry, and
// the facade's two-call tablet question. The journal is cleared outside the timing so it does not grow.

#include <benchmark/benchmark.h>

#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/Consent/ConsentUtilities.h"
#include "Tarrow/Native/Native.h"
#include "Tarrow/Native/NativeAndroid.h"
#include "platform/LogSink.h"
#include "platform/android/AndroidJavaClass.h"
#include "platform/android/DesktopAndroid.h"

namespace {

struct Device {
    std::shared_ptr<Platform::DeviceProfile> profile = std::make_shared<Platform::DeviceProfile>();
    Platform::Android::DesktopAndroid android{profile};
    Device() { Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(profile); }
    ~Device() {
        Tarrow::NativeAndroid::ReleaseNativeClass();
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(nullptr);
    }
};

template <class Body>
void Run(benchmark::State& state, Body body) {
    Device device;
    int calls = 0;
    for (auto _ : state) {
        body();
        if (++calls == 4096) {
            state.PauseTiming();
            Platform::Android::AndroidBridge::Instance().ClearJournal();
            calls = 0;
            state.ResumeTiming();
        }
    }
}

void BM_StaticCallGetCountryCode(benchmark::State& state) {
    Run(state, [] {
        benchmark::DoNotOptimize(
            Tarrow::NativeAndroid::NativeClass().CallStatic<std::optional<std::string>>("GetCountryCode"));
    });
}
BENCHMARK(BM_StaticCallGetCountryCode);

void BM_NativeIsTablet(benchmark::State& state) {
    Run(state, [] { benchmark::DoNotOptimize(Tarrow::Native::IsTablet()); });
}
BENCHMARK(BM_NativeIsTablet);

void BM_ConsentIsOptInUser(benchmark::State& state) {
    Run(state, [] { benchmark::DoNotOptimize(Tarrow::Modules::Consent::ConsentUtilities::IsOptInUser()); });
}
BENCHMARK(BM_ConsentIsOptInUser);

}  // namespace
