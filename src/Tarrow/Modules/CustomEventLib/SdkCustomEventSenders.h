#pragma once
// The senders over the app's own pieces: Firebase Analytics and AppsFlyer directly through their SDKs,
// Facebook through the Facebook wrapper's app-event queue (handed to its SDK on a later frame). The
// wrapper is looked up at every call; while there is none, nothing counts as ready.

#include "Tarrow/Modules/CustomEventLib/ICustomEventSenders.h"

namespace Tarrow::CustomEvents {

class SdkCustomEventSenders : public ICustomEventSenders {
public:
    std::optional<ModuleStatus> FacebookStatus() override;
    void SendToFirebase(const std::string& eventName) override;
    void SendToFacebook(const std::string& eventName) override;
    void SendToAppsFlyer(const std::string& eventName) override;
};

}  // namespace Tarrow::CustomEvents
