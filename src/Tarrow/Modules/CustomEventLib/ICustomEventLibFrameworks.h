#pragma once
// Where a passing rule's name is sent.

#include <string>

namespace Tarrow::CustomEvents {

class ICustomEventLibFrameworks {
public:
    virtual ~ICustomEventLibFrameworks() = default;
    virtual bool AreFrameworksReady() = 0;
    virtual bool SendEvent(const std::string& eventName) = 0;
};

}  // namespace Tarrow::CustomEvents
