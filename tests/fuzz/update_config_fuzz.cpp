// The remote value "InAppUpdatesConfig" applied on every config-ready event: the module ends Ready
// exactly when the value is a record that switches it on, Disabled otherwise, and never raises.

#include <cstdlib>
#include <string>

#include "FuzzInput.h"
#include "FuzzStore.h"
#include "RemoteConfigSystemFake.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateConfigData.h"
#include "Tarrow/Modules/InAppUpdates/InAppUpdateController.h"
#include "platform/MainThreadQueue.h"

namespace {

using Tarrow::Modules::InAppUpdates::InAppUpdateConfigData;
using Tarrow::Modules::InAppUpdates::InAppUpdateController;
using Tarrow::Modules::RemoteConfigSystem::RemoteConfigSystemFake;

void Require(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzInput input(data, size);
    FuzzStore::Fresh();
    static RemoteConfigSystemFake remote;
    static InAppUpdateController* controller = [] {
        auto* made = InAppUpdateController::CreateInstance();
        made->Initialize(&remote);
        return made;
    }();
    const std::string text(input.Bytes());
    bool switchedOn = false;
    try {
        const auto record = Tarrow::DataCache::Deserialize<InAppUpdateConfigData>(text);
        switchedOn = record.ShouldInitialize && !text.empty();
    } catch (const std::exception&) {
    }
    remote.Initialize(RemoteConfigSystemFake::Data{{InAppUpdateController::RemoteConfigKey, text}});
    Require(controller->Status() == (switchedOn ? Tarrow::ModuleStatus::Ready : Tarrow::ModuleStatus::Disabled));
    Platform::MainThreadQueue::Instance().Drain();
    return 0;
}
