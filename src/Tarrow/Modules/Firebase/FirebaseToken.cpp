/*
 * Fetches the installation token whenever the remote configuration reports ready, and keeps asking
 * until a non-empty one arrives. Initialize subscribes to that event, FetchTokenId admits one run
 * at a time through fetching_, and FetchTokenIdAsync loops over request, delay and wait for the
 * network. Both success and an exception clear fetching_ and raise TokenIdReady, so listeners must
 * check TokenId.
 */
#include "Tarrow/Modules/Firebase/FirebaseToken.h"

#include "Tarrow/Framework/CurrentDevice.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Utilities/TaskExtensions.h"
#include "engine/Async.h"

namespace Tarrow::Modules::Firebase {

namespace {

bool IsNetworkAvailable() {
    return CurrentDevice::Get().Reachability != Platform::NetworkReachability::NotReachable;
}

}  // namespace

// Subscribe and Unsubscribe each get a newly built delegate. Lambdas can't be compared, so the
// shared target and name are what identify it; keep both the same.
Delegate<void()> FirebaseToken::Listener() {
    return Delegate<void()>(this, "FetchTokenId", [this] { FetchTokenId(); });
}

void FirebaseToken::Initialize(std::shared_ptr<API::IFirebaseAPI> api,
                               RemoteConfigSystem::IRemoteConfigSystem& remoteConfig) {
    if (!CanStartInitializeProcess()) return;
    api_ = std::move(api);
    remoteConfig_ = &remoteConfig;
    SetStatus(ModuleStatus::Initializing);
    remoteConfig.OnConfigReady().Subscribe(Listener());
}

void FirebaseToken::OnDestroy() {
    if (remoteConfig_) remoteConfig_->OnConfigReady().Unsubscribe(Listener());
    remoteConfig_ = nullptr;
    Module::OnDestroy();
}

void FirebaseToken::FetchTokenId() {
    // A configuration event during a run is dropped, not queued. After a run has ended, the next
    // event starts another request.
    if (fetching_ || !api_) return;
    fetching_ = true;
    Engine::Handle<FirebaseToken> self(this);
    TaskExtensions::FireAndForget(FetchTokenIdAsync(), [self](std::exception_ptr error) {
        FirebaseToken* module = self.Get();
        if (!module) return;
        module->fetching_ = false;
        module->TokenIdReady.Raise();
        Debug::LogException(error);
        module->SetStatus(ModuleStatus::Error);
    });
}

Engine::Task<void> FirebaseToken::FetchTokenIdAsync() {
    Engine::Handle<FirebaseToken> self(this);
    // This copy keeps the API alive across the awaits even if the module is destroyed meanwhile.
    std::shared_ptr<API::IFirebaseAPI> api = api_;
    while (true) {
        Debug::Log(FetchLog);
        std::string token = co_await api->FetchTokenIdAsync();
        if (!self) co_return;
        if (!token.empty()) {
            Debug::Log(SuccessLog);
            tokenId_ = std::move(token);
            // The token and the flag are updated before the event, but the status only after it,
            // so a listener does not yet see Ready from this run.
            fetching_ = false;
            TokenIdReady.Raise();
            SetStatus(ModuleStatus::Ready);
            co_return;
        }
        // Dividing by 1000.0 keeps the fraction: 500 ms is logged as 0.5, where integer division
        // would give 0.
        Debug::LogFormat(RetryLogFormat, fetchingFirebaseTokenIdDelayMs / 1000.0);
        co_await Engine::Delay(fetchingFirebaseTokenIdDelayMs);
        // Offline, a request would only fail again: wait for the network instead of giving up.
        while (self && !IsNetworkAvailable()) co_await Engine::Yield();
        if (!self) co_return;
    }
}

}  // namespace Tarrow::Modules::Firebase
