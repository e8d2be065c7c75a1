#pragma once
// The senders over the SDKs themselves. Firebase Analytics is always there; the Facebook wrapper and
// AppsFlyer are not part of the library yet, so there is no Facebook status and the senders never count
// as ready: passing names wait in the record until the wrapper exists.

#include "Tarrow/Modules/CustomEventLib/ICustomEventSenders.h"

namespace Tarrow::CustomEvents {

class SdkCustomEventSenders : public ICustomEventSenders {
public:
    std::optional<ModuleStatus> FacebookStatus() override { return std::nullopt; }
    void SendToFirebase(const std::string& eventName) override;
    void SendToFacebook(const std::string& eventName) override;
    void SendToAppsFlyer(const std::string& eventName) override;
};

}  // namespace Tarrow::CustomEvents
