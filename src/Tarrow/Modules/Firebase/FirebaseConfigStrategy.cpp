/*
 * Runs one remote config update as a coroutine: fetch, check the outcome, then activate. The
 * shared pointer is taken by value, which keeps the API object alive across the suspensions.
 */
#include "FirebaseConfigStrategy.h"

#include <string>

#include "Tarrow/Logging/Debug.h"

namespace Tarrow::Modules::Firebase {

using namespace Platform::Sdk;

Engine::Task<bool> FirebaseConfigStrategy::FetchRemoteConfigAsync(std::shared_ptr<API::IFirebaseAPI> api,
                                                                  std::chrono::nanoseconds cacheExpiration) {
    // The task is kept in a variable because its state is read again after the await.
    auto fetch = api->FetchRemoteConfigAsync(cacheExpiration);
    co_await fetch;
    // Read only after the await, since before it the status would still describe an earlier fetch.
    const LastFetchStatus status = api->RemoteConfigLastFetchStatus();
    Debug::LogFormat("OnFetchComplete RemoteConfig fetchTask.IsCompleted: {0}",
                     std::string(fetch.IsDone() ? "True" : "False"));
    Debug::LogFormat("OnFetchComplete RemoteConfig LastFetchStatus: {0}", std::string(ToString(status)));
    if (status != LastFetchStatus::Success || !fetch.IsCompletedSuccessfully()) {
        const FetchFailureReason reason = api->RemoteConfigLastFetchFailureReason();
        std::string error = TextFormat::Format(FetchRemoteConfigErrorStringFormat, std::string(ToString(reason)));
        if (reason == FetchFailureReason::Throttled) {
            const double seconds =
                std::chrono::duration<double>(api->ThrottledEndTime() - std::chrono::system_clock::now()).count();
            error += "\n. Throttle ends in " + std::to_string(seconds) + " seconds";
        }
        Debug::LogError(error);
        co_return false;
    }
    // Reached only after a successful fetch. An exception from the activation passes to the
    // caller, so true means that both steps finished.
    co_await api->ActivateRemoteConfigAsync();
    co_return true;
}

}  // namespace Tarrow::Modules::Firebase
