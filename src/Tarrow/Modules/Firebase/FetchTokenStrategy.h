#pragma once
// The Installations token request: up to FetchAttemptCount attempts, FetchAttemptDelayMs apart after a
// failure, each waiting first (one main-loop turn at a time) while the network is unreachable.

#include <memory>
#include <string>

#include "Tarrow/Modules/Firebase/API/IFirebaseAPI.h"

namespace Tarrow::Modules::Firebase {

class FetchTokenStrategy {
public:
    static constexpr int FetchAttemptCount = 10;
    static constexpr int FetchAttemptDelayMs = 500;

    // The token, possibly empty; none (the empty text) without an app or after the last failed attempt.
    static Engine::Task<std::string> FetchTokenIdAsync(std::shared_ptr<API::IFirebaseAPI> api, Platform::Sdk::FirebaseApp* app);
};

}  // namespace Tarrow::Modules::Firebase
