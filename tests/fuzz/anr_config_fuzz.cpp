// The remote value "AnrWatchCatConfig" applied from a stopped watchdog: a value that does not parse is
// refused and leaves the watchdog stopped; one that does runs it exactly when it asks to.

#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/AnrWatchCat/AnrWatchCatController.h"
#include "platform/android/DesktopAndroid.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Platform::Android::DesktopAndroid android(std::make_shared<Platform::DeviceProfile>());
    const FuzzInput input(data, size);
    using Tarrow::Modules::AnrWatchCat::AnrWatchCatController;
    AnrWatchCatController::ResetForTests();
    Tarrow::Debug::ResetBreadcrumbState();
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    remote.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
        {AnrWatchCatController::AnrWatchCatConfig, std::string(input.Bytes())}});
    auto& controller = AnrWatchCatController::Instance();
    controller.SetSleeper([](std::chrono::milliseconds) {});
    bool refused = false;
    try {
        controller.Initialize(&remote);
    } catch (const std::exception&) {
        refused = true;
    }
    Require(controller.IsRunning() == (!refused && controller.Data().ShouldInitialize));
    // Applied again from the config-ready event: logged, never raised.
    remote.OnConfigReady().Raise();
    Require(controller.IsRunning() == (!refused && controller.Data().ShouldInitialize));
    controller.TestAnr();
    AnrWatchCatController::ResetForTests();
    return 0;
}
