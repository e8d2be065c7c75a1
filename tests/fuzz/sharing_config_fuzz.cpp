// The remote value "SharingConfig" applied and then a share pressed, with both messengers installed and
// each direct share failing: a value that does not parse leaves no configuration and shares nothing; one
// that does fills both orders and tries each app of the list at most once before the chooser.

#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzInput.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Modules/DeviceApps/DeviceApps.h"
#include "Tarrow/Modules/Sharing/ShareManager.h"
#include "platform/MainThreadQueue.h"
#include "platform/android/DesktopAndroid.h"
#include "platform/android/ShareSheet.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto profile = [] {
        auto device = std::make_shared<Platform::DeviceProfile>();
        device->InstalledPackages = {"com.facebook.orca", "com.whatsapp"};
        Tarrow::ServiceLocator<Platform::DeviceProfile>::SetInstance(device);
        return device;
    }();
    static Platform::Android::DesktopAndroid android(profile);
    static const bool bound = [] {
        Platform::MainThreadQueue::Instance().BindMainThread();
        Tarrow::ServiceLocator<Platform::Android::ShareSheet>::SetInstance(android.SharedShareSheet());
        android.Shares().SetResult("com.facebook.orca", Platform::Android::ShareSheet::Result::NotShared);
        android.Shares().SetResult("com.whatsapp", Platform::Android::ShareSheet::Result::NotShared);
        return true;
    }();
    (void)bound;
    const FuzzInput input(data, size);
    using Tarrow::Modules::Sharing::ShareManager;
    auto& manager = ShareManager::Instance();
    Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake remote;
    remote.Initialize(Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake::Data{
        {std::string(ShareManager::RemoteConfigKey), std::string(input.Bytes())}});
    bool refused = false;
    try {
        manager.Initialize(&remote);
    } catch (const std::exception&) {
        refused = true;
    }
    Require(refused != manager.Config().has_value() || input.Bytes().empty());
    if (manager.Config()) {
        Require(manager.Config()->SharingAppPriorityUS.has_value() && manager.Config()->SharingAppPriority.has_value());
        (void)manager.GetPriorityList();
    }
    android.Shares().Clear();
    int onShare = 0;
    manager.Share(nullptr, [&] { ++onShare; });
    while (Platform::MainThreadQueue::Instance().Drain() > 0) {
    }
    Require(onShare == 1);
    const auto requests = android.Shares().Requests();
    Require(manager.Config() ? !requests.empty() : requests.empty());
    // Each direct share fails; no list position is tried twice and the run ends at the chooser.
    const size_t listed = manager.AppPriorityList() ? manager.AppPriorityList()->size() : 0;
    Require(requests.size() <= listed + 1);
    if (!requests.empty()) Require(!requests.back().Target.has_value());
    // Applied again from the config-ready event: logged, never raised.
    remote.OnConfigReady().Raise();
    manager.ResetForTests();
    return 0;
}
