#pragma once
// Desktop stand-in for Firebase Remote Config (SDK name "firebase_remote_config"). The "server" is
// <data folder>/remote-config.json: a JSON object whose string members are values as they stand and
// whose other members are their compact JSON text; no file means the server holds nothing. Active
// values are the activated fetch over the defaults; the key list is the union of both.
//
// A fetch answers after the delay a test sets (on the clock given with SetTiming) and, within the cache
// expiration of the last successful fetch, from the cache without asking the server again. Tests can
// make it throw (script Throw), fail (script FailAnswer), be throttled, or never answer (script Never).

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/FirebaseTypes.h"
#include "platform/sdk/SdkStandIn.h"

namespace Platform::Sdk {

class FirebaseRemoteConfig : public SdkStandIn {
public:
    static constexpr const char* kServerFileName = "remote-config.json";

    using Values = std::map<std::string, std::string, std::less<>>;
    using Now = std::function<std::chrono::nanoseconds()>;
    using After = std::function<void(std::chrono::nanoseconds, std::function<void()>)>;

    static FirebaseRemoteConfig& Instance();

    void SetDataFolder(std::string dataFolder);
    // The virtual clock and how to run something after a delay on it (the frame loop's PostAfter).
    void SetTiming(Now now, After after);

    // --- SDK calls; every answer runs on the main thread
    void SetDefaultsAsync(Values defaults, std::function<void(bool succeeded)> done);
    void FetchAsync(std::chrono::nanoseconds cacheExpiration, std::function<void(bool succeeded)> done);
    void ActivateAsync(std::function<void(bool succeeded)> done);
    std::vector<std::string> Keys() const;
    // The active value's text; the empty text for a key nobody set.
    std::string GetValue(std::string_view key) const;
    LastFetchStatus GetLastFetchStatus() const;
    FetchFailureReason GetLastFetchFailureReason() const;
    std::chrono::system_clock::time_point GetThrottledEndTime() const;

    // --- for tests
    void SetFetchDelay(std::chrono::nanoseconds delay);
    // Fetches until this wall-clock time answer Failure with reason Throttled; none ends the throttle.
    void SetThrottledUntil(std::optional<std::chrono::system_clock::time_point> end);
    // Defaults, fetched and active values, fetch info, scripts and timing back to a fresh install.
    void Reset();

private:
    FirebaseRemoteConfig();
    // What the server file holds, or none (logged) when it cannot be read as a JSON object.
    std::optional<Values> ReadServer() const;
    void Deliver(std::string_view method, std::chrono::nanoseconds delay, std::function<void(bool)> answer);

    mutable std::mutex mutex_;
    std::string dataFolder_;
    Now now_;
    After after_;
    Values defaults_;
    Values fetched_;
    Values active_;
    std::optional<std::chrono::nanoseconds> lastSuccessfulFetch_;
    LastFetchStatus lastFetchStatus_ = LastFetchStatus::Success;
    FetchFailureReason lastFailureReason_ = FetchFailureReason::Invalid;
    std::chrono::nanoseconds fetchDelay_{0};
    std::optional<std::chrono::system_clock::time_point> throttledUntil_;
};

}  // namespace Platform::Sdk
