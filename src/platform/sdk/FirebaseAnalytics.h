#pragma once
// Desktop stand-in for Firebase Analytics (SDK name "firebase_analytics"): user properties and the
// collection switch are recorded, and events logged by name alone.

#include <string_view>

#include "platform/sdk/SdkStandIn.h"

namespace Platform::Sdk {

class FirebaseAnalytics : public SdkStandIn {
public:
    static FirebaseAnalytics& Instance();

    void SetUserProperty(std::string_view name, std::string_view value);
    void SetAnalyticsCollectionEnabled(bool enabled);
    // An event with no parameters.
    void LogEvent(std::string_view name);

private:
    FirebaseAnalytics();
};

}  // namespace Platform::Sdk
