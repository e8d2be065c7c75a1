#pragma once
// Desktop stand-in for Firebase Analytics (SDK name "firebase_analytics"): user properties, the user id,
// the session timeout, events and the collection switch are recorded. An event is recorded as its name
// followed by name/value pairs in the order given. What the real service refuses (names over 40
// characters, a parameter without a value) is warned about and still recorded.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/SdkStandIn.h"

namespace Platform::Sdk {

struct FirebaseParameter {
    std::string Name;
    std::optional<SdkValue> Value;  // none: a parameter the caller gave no value
};

class FirebaseAnalytics : public SdkStandIn {
public:
    static constexpr std::size_t kMaxNameLength = 40;

    // The SDK's standard ad-impression parameter names.
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterAdFormat = "ad_format";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterCurrency = "currency";

    static FirebaseAnalytics& Instance();

    void SetUserProperty(std::string_view name, std::string_view value);
    void SetAnalyticsCollectionEnabled(bool enabled);
    void SetUserId(std::string_view userId);
    void SetSessionTimeoutDuration(std::int64_t milliseconds);
    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters);

private:
    FirebaseAnalytics();
};

}  // namespace Platform::Sdk
