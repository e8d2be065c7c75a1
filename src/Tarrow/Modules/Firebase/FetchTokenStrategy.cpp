/*
 * Retries the token request as a coroutine that swallows request errors, so callers see a failure
 * only as an empty string. Waiting for the network uses up no attempt.
 */
#include "FetchTokenStrategy.h"

#include "Tarrow/Framework/CurrentDevice.h"
#include "engine/Async.h"

namespace Tarrow::Modules::Firebase {

namespace {

bool IsNetworkAvailable() {
    return CurrentDevice::Get().Reachability != Platform::NetworkReachability::NotReachable;
}

}  // namespace

Engine::Task<std::string> FetchTokenStrategy::FetchTokenIdAsync(std::shared_ptr<API::IFirebaseAPI> api,
                                                                Platform::Sdk::FirebaseApp* app) {
    if (!app) co_return std::string();
    for (int attempt = 1;; ++attempt) {
        while (!IsNetworkAvailable()) co_await Engine::Yield();
        // C++ does not allow co_await inside a catch block, so the failure is noted here and the
        // delay happens after it.
        bool failed = false;
        std::string token;
        try {
            token = co_await api->FetchTokenIdAsync();
        } catch (...) {
            failed = true;
        }
        if (!failed) co_return token;
        co_await Engine::Delay(FetchAttemptDelayMs);
        if (attempt >= FetchAttemptCount) co_return std::string();
    }
}

}  // namespace Tarrow::Modules::Firebase
