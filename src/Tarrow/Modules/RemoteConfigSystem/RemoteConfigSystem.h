#pragma once
// The remote configuration over the Firebase module: at initialisation it sets the built-in defaults in
// the SDK and makes one fetch attempt, which the start-up waits for. A run makes exactly one attempt;
// only the debug page starts another.

#include <string_view>

#include "Tarrow/Framework/Module.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "engine/Task.h"

namespace Tarrow::Modules::Firebase {
class FirebaseModule;
}

namespace Tarrow::Modules::RemoteConfigSystem {

class RemoteConfigSystem : public Module<RemoteConfigSystem>, public IRemoteConfigSystem {
    ENGINE_TYPE_NAME("Tarrow.Modules.RemoteConfigSystem.RemoteConfigSystem")

public:
    static constexpr std::string_view RemoteConfigFetchError = "Fetch remote config exception";
    static constexpr std::string_view RemoteConfigSystemDefaultsPath = "RemoteConfigDefaults";

    bool UseInternalStatus() const override { return true; }

    // Only from WaitingInitialization; returns at once and goes on asynchronously.
    void Initialize();
    // One attempt, unless the first has finished already or one is running.
    void FetchRemoteConfig();
    // The debug page's forced refetch: the next FetchRemoteConfig runs again.
    void ResetInitialFetchDone() { initialFetchDone_ = false; }

    Event<>& OnConfigReady() override { return onConfigReady_; }
    bool InitializationFinished() const override { return Module::InitializationFinished(); }
    bool InitialFetchDone() const override { return initialFetchDone_; }
    bool IsFetching() const { return isFetching_; }
    bool FetchSuccess() const { return fetchSuccess_; }
    std::vector<std::string> GetKeys() const override;
    std::optional<std::string> GetValueString(std::string_view key) const override;

private:
    Engine::Task<void> InitializeAsync();
    Engine::Task<void> SetDefaultsAsync();
    Engine::Task<void> FetchRemoteConfigAsync();
    void FinishFetching(bool fetchSuccess, ModuleStatus status);
    // Each listener on its own: one that fails is reported and the others still get their configuration.
    void RaiseConfigReady();
    static Firebase::FirebaseModule& Firebase();

    Event<> onConfigReady_;
    bool isFetching_ = false;
    bool initialFetchDone_ = false;
    bool fetchSuccess_ = false;
};

}  // namespace Tarrow::Modules::RemoteConfigSystem
