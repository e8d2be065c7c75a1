/*
 * Declares what callers need from the SDK as abstract calls, so that strategies can be given any
 * implementation. Slow operations return tasks, while status, keys and values are read directly. A
 * remote config update runs as fetch, status check, then activation.
 */
#pragma once
// The narrow interface through which the Firebase module reaches the SDK.

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Task.h"
#include "platform/sdk/FirebaseTypes.h"

namespace Platform::Sdk {
// A forward declaration is enough, as the interface only passes pointers to it.
class FirebaseApp;
}

namespace Tarrow::Modules::Firebase::API {

using RemoteConfigDefaultValues = std::map<std::string, std::string, std::less<>>;

class IFirebaseAPI {
public:
    virtual ~IFirebaseAPI() = default;

    virtual Platform::Sdk::LastFetchStatus RemoteConfigLastFetchStatus() const = 0;
    virtual Platform::Sdk::FetchFailureReason RemoteConfigLastFetchFailureReason() const = 0;
    virtual std::vector<std::string> RemoteConfigKeys() const = 0;
    virtual Platform::Sdk::FirebaseApp* DefaultInstance() = 0;
    // Of use after a fetch that failed with the reason Throttled; it is a point on the system
    // clock, not a duration.
    virtual std::chrono::system_clock::time_point ThrottledEndTime() const = 0;
    virtual Engine::Task<void> SetRemoteConfigDefaultsAsync(const RemoteConfigDefaultValues& defaults) = 0;
    virtual std::string GetRemoteConfigValue(std::string_view key) const = 0;
    virtual void SetLogLevel(Platform::Sdk::FirebaseLogLevel level) = 0;
    virtual Engine::Task<Platform::Sdk::DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    virtual Engine::Task<std::string> FetchTokenIdAsync() = 0;
    virtual Engine::Task<void> FetchRemoteConfigAsync(std::chrono::nanoseconds cacheExpiration) = 0;
    virtual Engine::Task<void> ActivateRemoteConfigAsync() = 0;
    // Both values are in milliseconds, unlike the nanoseconds of the fetch's cacheExpiration.
    virtual Engine::Task<void> SetConfigSettingsAsync(std::int64_t fetchTimeoutMs,
                                                      std::int64_t minimumFetchIntervalMs) = 0;
};

}  // namespace Tarrow::Modules::Firebase::API
