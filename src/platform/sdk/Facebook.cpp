/*
 * Records Facebook SDK calls and keeps the few switches that can be read back. Init changes its
 * state only when its answer arrives, while the switch setters record the call and take effect at
 * once. LogAppEvent counts its calls so that chosen ones can throw. The state is guarded by
 * mutex_, which is not held while the Init callback runs.
 */
#include "Facebook.h"

namespace Platform::Sdk {

Facebook::Facebook() : SdkStandIn("facebook") {}

Facebook& Facebook::Instance() {
    static Facebook facebook;
    return facebook;
}

bool Facebook::IsInitialized() const {
    std::lock_guard lock(mutex_);
    return initialized_;
}

void Facebook::Init(const FacebookInitParams& params, std::function<void()> onInitComplete) {
    RecordCall("Init", {params.AppId, params.ClientToken, std::int64_t{params.Cookie}, std::int64_t{params.Logging},
                        std::int64_t{params.Status}, std::int64_t{params.Xfbml},
                        std::int64_t{params.FrictionlessRequests}, params.Locale});
    Answer("Init", [this, done = std::move(onInitComplete)](bool succeeded) {
        {
            std::lock_guard lock(mutex_);
            // Set before the callback, so IsInitialized already tells it the outcome. A failed
            // answer also turns off a state set earlier by SetAlreadyInitialized.
            initialized_ = succeeded;
        }
        // Called on success and failure alike; the callback has to ask IsInitialized which it was.
        // The lock is released first because that method takes it.
        if (done) done();
    });
}

void Facebook::ActivateApp() {
    RecordCall("ActivateApp", {});
}

void Facebook::SetAutoLogAppEventsEnabled(bool enabled) {
    RecordCall("SetAutoLogAppEventsEnabled", {std::int64_t{enabled}});
    std::lock_guard lock(mutex_);
    autoLog_ = enabled;
}

void Facebook::SetAdvertiserTrackingEnabled(bool enabled) {
    RecordCall("SetAdvertiserTrackingEnabled", {std::int64_t{enabled}});
    std::lock_guard lock(mutex_);
    advertiserTracking_ = enabled;
}

void Facebook::SetAdvertiserIDCollectionEnabled(bool enabled) {
    RecordCall("SetAdvertiserIDCollectionEnabled", {std::int64_t{enabled}});
    std::lock_guard lock(mutex_);
    advertiserIdCollection_ = enabled;
}

void Facebook::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                           const std::optional<ParameterMap>& parameters) {
    bool fail = false;
    {
        std::lock_guard lock(mutex_);
        // The count goes up before the lookup, so numbering starts at 1: with {2} the first call
        // passes and the second throws.
        fail = throwingCalls_.contains(++logAppEventCalls_);
    }
    std::vector<SdkValue> arguments{std::string(name)};
    // The value keeps its place even when absent, so parameters start at index 2. Empty text also
    // keeps "no value" distinct from a value of 0.
    arguments.push_back(valueToSum ? SdkValue{double{*valueToSum}} : SdkValue{std::string()});
    if (parameters)
        for (const auto& [key, value] : *parameters) {
            arguments.emplace_back(key);
            arguments.push_back(value);
        }
    RecordCall("LogAppEvent", std::move(arguments));
    // Thrown only after recording, so a failing call still shows up among the recorded ones.
    if (fail) throw SdkException("LogAppEvent failed");
}

void Facebook::LogPurchase(double amount, std::string_view currency,
                           const std::map<std::string, std::string>& parameters) {
    std::vector<SdkValue> arguments{amount, std::string(currency)};
    for (const auto& [key, value] : parameters) {
        arguments.emplace_back(key);
        arguments.emplace_back(value);
    }
    RecordCall("LogPurchase", std::move(arguments));
}

bool Facebook::AutoLogAppEventsEnabled() const {
    std::lock_guard lock(mutex_);
    return autoLog_;
}

bool Facebook::AdvertiserTrackingEnabled() const {
    std::lock_guard lock(mutex_);
    return advertiserTracking_;
}

bool Facebook::AdvertiserIDCollectionEnabled() const {
    std::lock_guard lock(mutex_);
    return advertiserIdCollection_;
}

// Sets the state directly, without recording an Init call or running a callback.
void Facebook::SetAlreadyInitialized(bool initialized) {
    std::lock_guard lock(mutex_);
    initialized_ = initialized;
}

void Facebook::ThrowOnLogAppEventCalls(std::set<int> calls) {
    std::lock_guard lock(mutex_);
    throwingCalls_ = std::move(calls);
    // Counting restarts here, so the given numbers are relative to this call, not to earlier
    // events.
    logAppEventCalls_ = 0;
}

// Puts the switches, the event count and the throwing calls back to their initial values, along
// with ResetScripts for the base class.
void Facebook::Reset() {
    ResetScripts();
    std::lock_guard lock(mutex_);
    initialized_ = false;
    autoLog_ = advertiserTracking_ = advertiserIdCollection_ = false;
    logAppEventCalls_ = 0;
    throwingCalls_.clear();
}

}  // namespace Platform::Sdk
