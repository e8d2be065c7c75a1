#pragma once
// The analytics back ends a passing rule's name goes to, bare and outside the analytics manager.

#include <optional>
#include <string>

#include "Tarrow/Framework/ModuleStatus.h"

namespace Tarrow::CustomEvents {

class ICustomEventSenders {
public:
    virtual ~ICustomEventSenders() = default;
    // The Facebook wrapper's status; none while there is no wrapper.
    virtual std::optional<ModuleStatus> FacebookStatus() = 0;
    virtual void SendToFirebase(const std::string& eventName) = 0;
    // Queued by the wrapper and handed to its SDK on a later frame.
    virtual void SendToFacebook(const std::string& eventName) = 0;
    virtual void SendToAppsFlyer(const std::string& eventName) = 0;
};

}  // namespace Tarrow::CustomEvents
