/*
 * Adapts the SDK's singletons and callbacks to the task-based interface. Each asynchronous method
 * makes a completion source, gives the SDK a callback that holds a copy of it, and returns the
 * source's task at once. The plain getters pass straight through to the remote config, which is
 * looked up in one place.
 */
#include "FirebaseAPI.h"

#include "engine/TaskCompletionSource.h"
#include "platform/sdk/FirebaseApp.h"
#include "platform/sdk/FirebaseInstallations.h"
#include "platform/sdk/FirebaseRemoteConfig.h"

namespace Tarrow::Modules::Firebase::API {

using namespace Platform::Sdk;

namespace {

// Shared by the calls that answer only with success or failure. The source and the text are
// captured by value because the callback can run after the calling method has returned. The text
// begins the error message, as in "The remote config fetch failed".
std::function<void(bool)> Completing(Engine::TaskCompletionSource<void> source, std::string what) {
    return [source, what = std::move(what)](bool succeeded) {
        if (succeeded)
            source.TrySetResult();
        else
            source.TrySetException(std::make_exception_ptr(SdkException(what + " failed")));
    };
}

}  // namespace

// The getters are const, so the cached pointer is mutable. It refers to the SDK's own instance and
// must not be deleted here.
FirebaseRemoteConfig& FirebaseAPI::RemoteConfig() const {
    if (!remoteConfig_) remoteConfig_ = &FirebaseRemoteConfig::Instance();
    return *remoteConfig_;
}

LastFetchStatus FirebaseAPI::RemoteConfigLastFetchStatus() const {
    return RemoteConfig().GetLastFetchStatus();
}

FetchFailureReason FirebaseAPI::RemoteConfigLastFetchFailureReason() const {
    return RemoteConfig().GetLastFetchFailureReason();
}

std::vector<std::string> FirebaseAPI::RemoteConfigKeys() const {
    return RemoteConfig().Keys();
}

FirebaseApp* FirebaseAPI::DefaultInstance() {
    return &FirebaseApp::Instance();
}

std::chrono::system_clock::time_point FirebaseAPI::ThrottledEndTime() const {
    return RemoteConfig().GetThrottledEndTime();
}

Engine::Task<void> FirebaseAPI::SetRemoteConfigDefaultsAsync(const RemoteConfigDefaultValues& defaults) {
    Engine::TaskCompletionSource<void> source;
    // The defaults are copied into the SDK's own container type, so the caller's map is not handed
    // over.
    RemoteConfig().SetDefaultsAsync(FirebaseRemoteConfig::Values(defaults.begin(), defaults.end()),
                                    Completing(source, "Setting the remote config defaults"));
    return source.GetTask();
}

std::string FirebaseAPI::GetRemoteConfigValue(std::string_view key) const {
    return RemoteConfig().GetValue(key);
}

void FirebaseAPI::SetLogLevel(FirebaseLogLevel level) {
    FirebaseApp::Instance().SetLogLevel(level);
}

// Every status arrives as a normal result, even an unfavourable one, so callers have to check the
// value instead of waiting for an exception.
Engine::Task<DependencyStatus> FirebaseAPI::CheckAndFixDependenciesAsync() {
    Engine::TaskCompletionSource<DependencyStatus> source;
    FirebaseApp::Instance().CheckAndFixDependenciesAsync(
        [source](DependencyStatus status) { source.TrySetResult(status); });
    return source.GetTask();
}

Engine::Task<std::string> FirebaseAPI::FetchTokenIdAsync() {
    Engine::TaskCompletionSource<std::string> source;
    // Completing does not fit here because this answer carries a token. A successful answer is
    // passed on as it is, even if the token is empty.
    FirebaseInstallations::Instance().GetTokenAsync(true, [source](bool succeeded, std::string token) {
        if (succeeded)
            source.TrySetResult(std::move(token));
        else
            source.TrySetException(std::make_exception_ptr(SdkException("The token request failed")));
    });
    return source.GetTask();
}

Engine::Task<void> FirebaseAPI::FetchRemoteConfigAsync(std::chrono::nanoseconds cacheExpiration) {
    Engine::TaskCompletionSource<void> source;
    RemoteConfig().FetchAsync(cacheExpiration, Completing(source, "The remote config fetch"));
    return source.GetTask();
}

// Separate from the fetch, so the caller decides whether fetched values are activated.
Engine::Task<void> FirebaseAPI::ActivateRemoteConfigAsync() {
    Engine::TaskCompletionSource<void> source;
    RemoteConfig().ActivateAsync(Completing(source, "Activating the remote config"));
    return source.GetTask();
}

Engine::Task<void> FirebaseAPI::SetConfigSettingsAsync(std::int64_t, std::int64_t) {
    // Nothing calls it; the stand-in has no settings to change.
    Engine::TaskCompletionSource<void> source;
    // Completed before it is returned, so awaiting it cannot hang.
    source.TrySetResult();
    return source.GetTask();
}

}  // namespace Tarrow::Modules::Firebase::API
