#pragma once
// One analytics backend on the bus. Parameters may be empty. A backend counts the events handed to it.

#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Framework/IModuleStatus.h"
#include "Tarrow/Modules/Analytics/AnalyticsConfig.h"
#include "Tarrow/Modules/Analytics/Parameter.h"

namespace Tarrow::AnalyticsSystem {

class IProvider : public IModuleStatus {
public:
    virtual void Initialize(const std::string& userId, const AnalyticsConfig& config) = 0;
    virtual void SetUserProperty(const std::string& id, const std::string& value) = 0;
    virtual void SendEvent(const std::string& group, const std::string& eventName,
                           const std::vector<Parameter>& parameters) = 0;
    virtual int EventsSentCount() const = 0;
    // The backend's class name without namespace, for logs.
    virtual std::string_view TypeName() const = 0;
};

}  // namespace Tarrow::AnalyticsSystem
