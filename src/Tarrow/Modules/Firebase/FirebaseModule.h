#pragma once
// The library's single owner of the Firebase SDK's app, Remote Config and Installations parts. Its
// initialisation checks the SDK's dependencies, describes the device to Analytics and Crashlytics, and
// then fetches this installation's token in the background; the start-up goes on once the status has
// left Initializing.

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/Firebase/API/IFirebaseAPI.h"

namespace Tarrow::Modules::Firebase {

class FirebaseModule : public Module<FirebaseModule> {
    ENGINE_TYPE_NAME("Tarrow.Modules.Firebase.FirebaseModule")

public:
    static constexpr std::string_view CachingEnabledPrefsKey = "CachingEnabled";
    static constexpr std::string_view TestDeviceUserProperty = "debug_device";
    static constexpr std::string_view AppLanguageCustomKey = "app_language";
    static constexpr std::string_view AppLanguageUserProperty = "app_language";
    static constexpr std::string_view DeviceLanguageCustomKey = "device_language";
    static constexpr std::string_view FixDependenciesErrorStringFormat =
        "[Firebase] Could not resolve all Firebase dependencies: {0}";
    static constexpr std::string_view EmptyTokenId = "EmptyToken";
    static constexpr Platform::Sdk::FirebaseLogLevel ProductionLogLevel =
        Platform::Sdk::FirebaseLogLevel::Assert;
    static constexpr Platform::Sdk::FirebaseLogLevel DevelopmentLogLevel =
        Platform::Sdk::FirebaseLogLevel::Debug;

    const std::chrono::nanoseconds ProductionBuildConfigCache = std::chrono::hours(8);
    const std::chrono::nanoseconds DevelopmentBuildConfigCache{0};

    bool UseInternalStatus() const override { return true; }

    void Initialize(std::shared_ptr<API::IFirebaseAPI> firebaseAPI);

    // None before the token step has ended; then the token or EmptyTokenId.
    const std::optional<std::string>& FirebaseTokenID() const { return firebaseTokenId_; }
    Event<> OnTokenIdReady;

    Platform::Sdk::LastFetchStatus RemoteConfigLastFetchStatus() const;
    std::vector<std::string> RemoteConfigKeys() const;

    // None fails the task with "Defaults can't be NULL".
    Engine::Task<void> SetDefaultValuesForRemoteConfig(
        const std::optional<API::RemoteConfigDefaultValues>& defaults);
    Engine::Task<bool> FetchRemoteConfigAsync();
    // None for an empty or unlisted key (exact case) and for an empty value.
    std::optional<std::string> GetRemoteConfigValue(std::string_view key) const;

    // Zero on a debug device unless "CachingEnabled" is stored; 8 hours otherwise.
    std::chrono::nanoseconds GetConfigCache() const;

protected:
    void OnDestroy() override;

private:
    Engine::Task<void> InitializeAsync();
    Engine::Task<void> FetchIdAsync();
    static bool IsCachingEnabled();
    static void UpdateLanguageProperty();
    API::IFirebaseAPI& Api() const;

    std::optional<std::string> firebaseTokenId_;
    std::shared_ptr<API::IFirebaseAPI> firebaseAPI_;
    Platform::Sdk::FirebaseApp* firebaseApp_ = nullptr;
    int localizationSubscription_ = -1;
};

}  // namespace Tarrow::Modules::Firebase
