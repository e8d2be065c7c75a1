#pragma once
// The app's senders of passing rule names: Firebase Analytics, Facebook app events and AppsFlyer, each
// given the bare name. Ready exactly while the Facebook wrapper is.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarrow/Framework/IModuleStatus.h"
#include "Tarrow/Framework/InstanceSlot.h"
#include "Tarrow/Modules/CustomEventLib/ICustomEventLibFrameworks.h"
#include "Tarrow/Modules/CustomEventLib/ICustomEventSenders.h"
#include "engine/Component.h"

namespace Tarrow::CustomEvents {

class DefaultFrameworks : public Engine::Component, public ICustomEventLibFrameworks, public IModuleStatus {
    ENGINE_TYPE_NAME("Tarrow.CustomEvents.DefaultFrameworks")

public:
    static constexpr std::string_view ObjectName = "CustomEventLib - DefaultFrameworks";

    static DefaultFrameworks* Instance() { return Slot().Get(); }
    // Creates the scene object with the component once (kept across scene changes); returns Instance.
    static DefaultFrameworks* CreateInstance();

    void Initialize(std::shared_ptr<ICustomEventSenders> senders);

    ModuleStatus Status() const override;
    bool AreFrameworksReady() override;
    bool SendEvent(const std::string& eventName) override;

private:
    static InstanceSlot<DefaultFrameworks>& Slot() {
        static InstanceSlot<DefaultFrameworks> slot;
        return slot;
    }

    std::shared_ptr<ICustomEventSenders> senders_;
};

}  // namespace Tarrow::CustomEvents
