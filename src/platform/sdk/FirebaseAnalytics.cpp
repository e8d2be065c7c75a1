#include "FirebaseAnalytics.h"

#include <string>

namespace Platform::Sdk {

FirebaseAnalytics::FirebaseAnalytics() : SdkStandIn("firebase_analytics") {}

FirebaseAnalytics& FirebaseAnalytics::Instance() {
    static FirebaseAnalytics analytics;
    return analytics;
}

void FirebaseAnalytics::SetUserProperty(std::string_view name, std::string_view value) {
    RecordCall("SetUserProperty", {std::string(name), std::string(value)});
}

void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    RecordCall("SetAnalyticsCollectionEnabled", {std::int64_t{enabled ? 1 : 0}});
}

void FirebaseAnalytics::LogEvent(std::string_view name) {
    RecordCall("LogEvent", {std::string(name)});
}

}  // namespace Platform::Sdk
