#pragma once
// A stand-alone Installations-token module: after every remote-configuration fetch it asks for the token
// (one request at a time) and retries an empty answer every half second once the device is online. The
// start-up does not register it; FirebaseModule owns the token the app uses.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarrow/Events/Delegate.h"
#include "Tarrow/Events/Event.h"
#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/Firebase/API/IFirebaseAPI.h"
#include "engine/Task.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}

namespace Tarrow::Modules::Firebase {

class FirebaseToken : public Module<FirebaseToken> {
    ENGINE_TYPE_NAME("Tarrow.Modules.Firebase.FirebaseToken")

public:
    static constexpr std::string_view FetchLog = "Firebase. FetchTokenId.";
    static constexpr std::string_view SuccessLog = "Firebase. FetchTokenId Success";
    static constexpr std::string_view RetryLogFormat = "Firebase. FetchTokenId Failure. Retrying in {0} sec...";
    static constexpr int fetchingFirebaseTokenIdDelayMs = 500;

    bool UseInternalStatus() const override { return true; }

    // Only from WaitingInitialization. The remote configuration must outlive the subscription or the
    // module (it is left when the module goes).
    void Initialize(std::shared_ptr<API::IFirebaseAPI> api, RemoteConfigSystem::IRemoteConfigSystem& remoteConfig);

    const std::optional<std::string>& TokenId() const { return tokenId_; }
    bool IsFetching() const { return fetching_; }
    Event<> TokenIdReady;

protected:
    void OnDestroy() override;

private:
    void FetchTokenId();
    Engine::Task<void> FetchTokenIdAsync();
    Delegate<void()> Listener();

    std::shared_ptr<API::IFirebaseAPI> api_;
    RemoteConfigSystem::IRemoteConfigSystem* remoteConfig_ = nullptr;
    std::optional<std::string> tokenId_;
    bool fetching_ = false;
};

}  // namespace Tarrow::Modules::Firebase
