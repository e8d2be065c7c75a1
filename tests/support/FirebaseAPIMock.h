#pragma once
// A configurable IFirebaseAPI for tests; nothing in the app creates it. Defaults set through it are its
// key list and its values; every request completes at once with the fields below, except a fetch, which
// throws when ExceptionOnFetch is set and takes 1 ms when DelayOnFetch is set.

#include "Tarrow/Modules/Firebase/API/IFirebaseAPI.h"

namespace Tarrow::Modules::Firebase::API {

class FirebaseAPIMock : public IFirebaseAPI {
public:
    Platform::Sdk::LastFetchStatus LastFetchStatus = Platform::Sdk::LastFetchStatus::Success;
    Platform::Sdk::FetchFailureReason LastFetchFailureReason = Platform::Sdk::FetchFailureReason::Invalid;
    std::chrono::system_clock::time_point ThrottledEnd{};
    Platform::Sdk::DependencyStatus DependencyStatus = Platform::Sdk::DependencyStatus::Available;
    std::string TokenId;
    bool ExceptionOnFetch = false;
    bool DelayOnFetch = false;

    // Overwrites one default (a key not set yet is added).
    void ReplaceValue(const std::string& key, std::string value) { defaults_[key] = std::move(value); }
    const RemoteConfigDefaultValues& Defaults() const { return defaults_; }

    Platform::Sdk::LastFetchStatus RemoteConfigLastFetchStatus() const override { return LastFetchStatus; }
    Platform::Sdk::FetchFailureReason RemoteConfigLastFetchFailureReason() const override {
        return LastFetchFailureReason;
    }
    std::vector<std::string> RemoteConfigKeys() const override;
    Platform::Sdk::FirebaseApp* DefaultInstance() override;
    std::chrono::system_clock::time_point ThrottledEndTime() const override { return ThrottledEnd; }
    Engine::Task<void> SetRemoteConfigDefaultsAsync(const RemoteConfigDefaultValues& defaults) override;
    // The default's text as ASCII (every other character becomes "?"); a key without a default raises
    // std::invalid_argument, as the SDK's value lookup would find nothing to wrap.
    std::string GetRemoteConfigValue(std::string_view key) const override;
    void SetLogLevel(Platform::Sdk::FirebaseLogLevel /*level*/) override {}
    Engine::Task<Platform::Sdk::DependencyStatus> CheckAndFixDependenciesAsync() override;
    Engine::Task<std::string> FetchTokenIdAsync() override;
    Engine::Task<void> FetchRemoteConfigAsync(std::chrono::nanoseconds cacheExpiration) override;
    Engine::Task<void> ActivateRemoteConfigAsync() override;
    Engine::Task<void> SetConfigSettingsAsync(std::int64_t fetchTimeoutMs,
                                              std::int64_t minimumFetchIntervalMs) override;

private:
    RemoteConfigDefaultValues defaults_;
};

}  // namespace Tarrow::Modules::Firebase::API
