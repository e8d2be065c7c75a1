/*
 * Passes events, user properties and the user's identity to the Firebase Analytics SDK. Initialize
 * does its work before returning and leaves the status at Ready or Error, so the Manager has
 * nothing to wait for. Exceptions are left to the Manager, which logs them and goes on to the next
 * backend.
 */
#include "FirebaseProvider.h"

#include <chrono>
#include <stdexcept>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Analytics/AnalyticsConstants.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "platform/sdk/FirebaseAnalytics.h"

namespace Tarrow::AnalyticsSystem {

using Platform::Sdk::FirebaseAnalytics;

void FirebaseProvider::Initialize(const std::string& userId, const AnalyticsConfig& config) {
    config_ = config;
    status_ = ModuleStatus::Initializing;
    try {
        Debug::Log("Enabling data collection.");
        Debug::Log("Set user properties.");
        auto& sdk = FirebaseAnalytics::Instance();
        sdk.SetUserProperty(kSignUpMethodProperty, "Google");
        sdk.SetUserId(userId);
        // The SDK call takes milliseconds: 30 minutes become 1800000.
        sdk.SetSessionTimeoutDuration(
            std::chrono::duration_cast<std::chrono::milliseconds>(Config::SessionTimeoutDuration).count());
        status_ = ModuleStatus::Ready;
    } catch (...) {
        // The status is set before rethrowing, so that Manager::Finish still finds this backend
        // failed after the exception has been logged.
        status_ = ModuleStatus::Error;
        throw;
    }
}

void FirebaseProvider::SetUserProperty(const std::string& id, const std::string& value) {
    if (config_.UseFirebaseProvider) FirebaseAnalytics::Instance().SetUserProperty(id, value);
}

void FirebaseProvider::SendEvent(const std::string&, const std::string& eventName,
                                 const std::vector<Parameter>& parameters) {
    if (!config_.UseFirebaseProvider) return;
    auto& sdk = FirebaseAnalytics::Instance();
    if (parameters.empty()) {
        sdk.LogEvent(eventName);
    } else {
        std::vector<Platform::Sdk::FirebaseParameter> converted;
        converted.reserve(parameters.size());
        for (const auto& parameter : parameters) {
            // The first value set wins, in the order double, long, string. Repeated names are all
            // passed on, in the order given.
            if (parameter.DoubleValue)
                converted.push_back({parameter.Id, Platform::Sdk::SdkValue(*parameter.DoubleValue)});
            else if (parameter.LongValue)
                converted.push_back({parameter.Id, Platform::Sdk::SdkValue(*parameter.LongValue)});
            else if (parameter.StringValue)
                converted.push_back({parameter.Id, Platform::Sdk::SdkValue(*parameter.StringValue)});
            else
                throw std::invalid_argument(TextFormat::Format("Can't convert param {0}", parameter.Id));
        }
        // Reached only when every parameter was converted; a single one without a value throws
        // above and the whole event is not sent.
        sdk.LogEvent(eventName, converted);
    }
    // Comes after the SDK call, so an event that threw is not counted.
    ++eventsSentCount_;
}

}  // namespace Tarrow::AnalyticsSystem
