#pragma once
// The analytics bus: an ordered list of backends, started once, to which every event and user property
// is fanned out. Event ids and property ids are lower-cased; a group on the remote ignore list silences
// its events. The wait for backends that start asynchronously runs on the main loop, looking every
// 100 ms of unscaled time; when all have finished, the failed ones are listed and Inited is set.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "Tarrow/Framework/IModuleStatus.h"
#include "Tarrow/Modules/Analytics/AnalyticsConfig.h"
#include "Tarrow/Modules/Analytics/IProvider.h"

namespace Tarrow::AnalyticsSystem {

class RemoteConfig;

class Manager : public IModuleStatus {
public:
    using ProviderList = std::vector<std::shared_ptr<IProvider>>;
    static constexpr int kWaitStepMilliseconds = 100;

    Manager(std::string userId, AnalyticsConfig config, std::shared_ptr<RemoteConfig> remoteConfig,
            const ProviderList& providers);
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    void SendEvent(const std::string& group, const std::string& eventId, const std::vector<Parameter>& parameters);
    void SetUserProperty(const std::string& propertyId, const std::string& value);

    ModuleStatus Status() const override;
    bool Inited() const { return state_->Inited.load(std::memory_order_acquire); }
    // Filled before Inited is set; read it once Inited is true.
    ProviderList NotInitializedProviders() const;
    const ProviderList& GetProviders() const { return state_->Providers; }
    const std::string& UserId() const { return userId_; }
    // Backends keep the id they were started with.
    void ChangeUserId(std::string userId) { userId_ = std::move(userId); }
    const AnalyticsConfig& Config() const { return config_; }
    const std::shared_ptr<RemoteConfig>& GetRemoteConfig() const { return remoteConfig_; }

private:
    struct State {
        ProviderList Providers;
        ProviderList NotInitialized;
        std::atomic<bool> Inited{false};
        int Waiting = 0;
    };

    void RegisterProvider(const std::shared_ptr<IProvider>& provider);
    void InitializeProviders();
    static void WaitFor(std::weak_ptr<State> state, std::shared_ptr<IProvider> provider);
    static void Finish(State& state);

    std::string userId_;
    AnalyticsConfig config_;
    std::shared_ptr<RemoteConfig> remoteConfig_;
    // Shared with the pending waits, which stop once the manager is gone.
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace Tarrow::AnalyticsSystem
