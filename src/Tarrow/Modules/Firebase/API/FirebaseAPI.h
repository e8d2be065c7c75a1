#pragma once
// IFirebaseAPI over the SDK (on the desktop, its stand-ins). SDK answers become tasks; a failed answer
// faults the task with the SDK's error.

#include "Tarrow/Modules/Firebase/API/IFirebaseAPI.h"

namespace Platform::Sdk {
class FirebaseRemoteConfig;
}

namespace Tarrow::Modules::Firebase::API {

class FirebaseAPI : public IFirebaseAPI {
public:
    Platform::Sdk::LastFetchStatus RemoteConfigLastFetchStatus() const override;
    Platform::Sdk::FetchFailureReason RemoteConfigLastFetchFailureReason() const override;
    std::vector<std::string> RemoteConfigKeys() const override;
    Platform::Sdk::FirebaseApp* DefaultInstance() override;
    std::chrono::system_clock::time_point ThrottledEndTime() const override;
    Engine::Task<void> SetRemoteConfigDefaultsAsync(const RemoteConfigDefaultValues& defaults) override;
    std::string GetRemoteConfigValue(std::string_view key) const override;
    void SetLogLevel(Platform::Sdk::FirebaseLogLevel level) override;
    Engine::Task<Platform::Sdk::DependencyStatus> CheckAndFixDependenciesAsync() override;
    Engine::Task<std::string> FetchTokenIdAsync() override;
    Engine::Task<void> FetchRemoteConfigAsync(std::chrono::nanoseconds cacheExpiration) override;
    Engine::Task<void> ActivateRemoteConfigAsync() override;
    Engine::Task<void> SetConfigSettingsAsync(std::int64_t fetchTimeoutMs,
                                              std::int64_t minimumFetchIntervalMs) override;

private:
    // Taken on first use and kept.
    Platform::Sdk::FirebaseRemoteConfig& RemoteConfig() const;
    mutable Platform::Sdk::FirebaseRemoteConfig* remoteConfig_ = nullptr;
};

}  // namespace Tarrow::Modules::Firebase::API
