/*
 * Turns analytics calls into recorded calls: the arguments are flattened into a list of SdkValue
 * and passed to RecordCall under the method's own name. Nothing is answered and no setting made
 * here changes a later call. Both LogEvent overloads record under the same name, so an event with
 * an empty parameter list looks the same as one logged by name alone.
 */
#include "FirebaseAnalytics.h"

#include <string>

#include "platform/LogSink.h"

namespace Platform::Sdk {

namespace {

// The limit is inclusive: a size of 40 passes and 41 warns. It only logs, so the caller still
// records the name in full.
void WarnIfTooLong(std::string_view what, std::string_view name) {
    if (name.size() > FirebaseAnalytics::kMaxNameLength)
        LogSink::Instance().Warning("firebase_analytics: " + std::string(what) + " name longer than 40 characters: " +
                                    std::string(name));
}

}  // namespace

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

void FirebaseAnalytics::SetUserId(std::string_view userId) {
    RecordCall("SetUserId", {std::string(userId)});
}

void FirebaseAnalytics::SetSessionTimeoutDuration(std::int64_t milliseconds) {
    RecordCall("SetSessionTimeoutDuration", {milliseconds});
}

void FirebaseAnalytics::LogEvent(std::string_view name) {
    WarnIfTooLong("event", name);
    RecordCall("LogEvent", {std::string(name)});
}

void FirebaseAnalytics::LogEvent(std::string_view name, const std::vector<FirebaseParameter>& parameters) {
    WarnIfTooLong("event", name);
    // Each parameter adds two entries after the event name, so two parameters give 1 + 2 * 2 = 5
    // arguments.
    std::vector<SdkValue> arguments{std::string(name)};
    for (const auto& parameter : parameters) {
        WarnIfTooLong("parameter", parameter.Name);
        if (!parameter.Value)
            LogSink::Instance().Warning("firebase_analytics: parameter without a value: " + parameter.Name);
        arguments.emplace_back(parameter.Name);
        // The empty string keeps names and values alternating; leaving the entry out would put the
        // next name where a value belongs.
        arguments.push_back(parameter.Value.value_or(SdkValue{std::string()}));
    }
    RecordCall("LogEvent", std::move(arguments));
}

}  // namespace Platform::Sdk
