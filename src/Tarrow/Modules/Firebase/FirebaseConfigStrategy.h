#pragma once
// Fetch and activate: an unsuccessful fetch is logged with its reason and answers false; a fetch that
// throws lets the exception through.

#include <chrono>
#include <memory>
#include <string_view>

#include "Tarrow/Modules/Firebase/API/IFirebaseAPI.h"

namespace Tarrow::Modules::Firebase {

class FirebaseConfigStrategy {
public:
    static constexpr std::string_view FetchRemoteConfigErrorStringFormat = "Failed to fetch remoteConfig: {0}";

    static Engine::Task<bool> FetchRemoteConfigAsync(std::shared_ptr<API::IFirebaseAPI> api,
                                                     std::chrono::nanoseconds cacheExpiration);
};

}  // namespace Tarrow::Modules::Firebase
