/*
 * Answers Firebase requests from public fields and a stored map of defaults, without a network.
 * The asynchronous calls mostly return tasks that are already finished, so a caller sees the
 * result without running a frame. Field values are read when a call is made, so a test sets them
 * beforehand.
 */
#include "FirebaseAPIMock.h"

#include <stdexcept>

#include "engine/Async.h"
#include "engine/TaskCompletionSource.h"
#include "platform/sdk/FirebaseApp.h"
#include "platform/sdk/SdkStandIn.h"

namespace Tarrow::Modules::Firebase::API {

namespace {

Engine::Task<void> Completed() {
    Engine::TaskCompletionSource<void> source;
    source.TrySetResult();
    return source.GetTask();
}

// One "?" per character outside ASCII: continuation bytes of a UTF-8 sequence add nothing.
std::string Ascii(std::string_view text) {
    std::string ascii;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // A lead byte yields the single "?" and continuation bytes fall through: "é" is 0xC3 0xA9
        // in UTF-8, so it becomes one "?", not two.
        if (byte < 0x80)
            ascii += c;
        else if (byte >= 0xC0)
            ascii += '?';
    }
    return ascii;
}

}  // namespace

std::vector<std::string> FirebaseAPIMock::RemoteConfigKeys() const {
    std::vector<std::string> keys;
    for (const auto& entry : defaults_) keys.push_back(entry.first);
    return keys;
}

Platform::Sdk::FirebaseApp* FirebaseAPIMock::DefaultInstance() {
    return &Platform::Sdk::FirebaseApp::Instance();
}

Engine::Task<void> FirebaseAPIMock::SetRemoteConfigDefaultsAsync(const RemoteConfigDefaultValues& defaults) {
    // Replaces the whole map, so a value set earlier through ReplaceValue is lost; call
    // ReplaceValue after this.
    defaults_ = defaults;
    return Completed();
}

std::string FirebaseAPIMock::GetRemoteConfigValue(std::string_view key) const {
    const auto found = defaults_.find(key);
    if (found == defaults_.end())
        throw std::invalid_argument("FirebaseAPIMock: no default for the key \"" + std::string(key) + "\"");
    return Ascii(found->second);
}

Engine::Task<Platform::Sdk::DependencyStatus> FirebaseAPIMock::CheckAndFixDependenciesAsync() {
    Engine::TaskCompletionSource<Platform::Sdk::DependencyStatus> source;
    source.TrySetResult(DependencyStatus);
    return source.GetTask();
}

Engine::Task<std::string> FirebaseAPIMock::FetchTokenIdAsync() {
    Engine::TaskCompletionSource<std::string> source;
    source.TrySetResult(TokenId);
    return source.GetTask();
}

Engine::Task<void> FirebaseAPIMock::FetchRemoteConfigAsync(std::chrono::nanoseconds /*cacheExpiration*/) {
    // This is no coroutine, so the exception leaves the call itself and the caller gets no task to
    // await. It is tested first and wins when both flags are set.
    if (ExceptionOnFetch) throw Platform::Sdk::SdkException("FirebaseAPIMock: the fetch throws");
    if (DelayOnFetch) return Engine::Delay(1);
    return Completed();
}

Engine::Task<void> FirebaseAPIMock::ActivateRemoteConfigAsync() {
    return Completed();
}

Engine::Task<void> FirebaseAPIMock::SetConfigSettingsAsync(std::int64_t, std::int64_t) {
    return Completed();
}

}  // namespace Tarrow::Modules::Firebase::API
