/*
 * Passes events and user properties to every registered backend and follows their start-up. The
 * constructor registers the backends, initializes them and waits for those that did not throw; the
 * wait repeats on the engine's world until a backend leaves Initializing, and the last one to
 * settle triggers Finish. Sending does not depend on Finish, and a backend that throws does not
 * keep the others from being called.
 */
#include "Manager.h"

#include <algorithm>
#include <chrono>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Modules/Analytics/AnalyticsRemoteConfig.h"
#include "Tarrow/Utilities/EnumNames.h"
#include "engine/World.h"

namespace Tarrow::AnalyticsSystem {

namespace {

// Changes only A to Z, whatever the locale, so the bytes of other UTF-8 characters stay intact.
std::string LowerInvariant(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

Manager::Manager(std::string userId, AnalyticsConfig config, std::shared_ptr<RemoteConfig> remoteConfig,
                 const ProviderList& providers)
    : config_(config), remoteConfig_(std::move(remoteConfig)) {
    Debug::Log("Start. UserId " + userId);
    for (const auto& provider : providers) RegisterProvider(provider);
    // Moved only after the log line has used it, and before InitializeProviders reads it.
    userId_ = std::move(userId);
    InitializeProviders();
}

void Manager::RegisterProvider(const std::shared_ptr<IProvider>& provider) {
    if (!provider) return;
    auto& list = state_->Providers;
    // A backend listed twice would be initialized twice and get every event twice.
    if (std::find(list.begin(), list.end(), provider) == list.end()) list.push_back(provider);
}

void Manager::InitializeProviders() {
    std::vector<std::shared_ptr<IProvider>> started;
    for (const auto& provider : state_->Providers) {
        try {
            provider->Initialize(userId_, config_);
        } catch (const std::exception& e) {
            Debug::LogError("Failed to initialize provider: " + std::string(provider->TypeName()) + " " +
                            ExceptionText::Full(e));
            // Not waited for, but still in Providers, so it is offered events and Finish checks
            // its status.
            continue;
        }
        started.push_back(provider);
    }
    // Set in full before the first WaitFor, which may count down at once. Two backends that are
    // already ready go 2, 1, 0 and Finish runs once; counting up inside the loop would run it
    // after the first.
    state_->Waiting = static_cast<int>(started.size());
    if (started.empty()) {
        // With nothing started, no countdown would ever reach Finish.
        Finish(*state_);
        return;
    }
    for (const auto& provider : started) {
        Debug::Log("Wait for " + std::string(provider->TypeName()));
        WaitFor(state_, provider);
    }
}

// Holds the state weakly, so a posted step does not keep it alive and simply ends once it is gone.
void Manager::WaitFor(std::weak_ptr<State> weak, std::shared_ptr<IProvider> provider) {
    auto state = weak.lock();
    if (!state) return;
    // Any other status counts as settled, including Error.
    if (provider->Status() == ModuleStatus::Initializing) {
        if (Engine::World* world = Engine::World::Current()) {
            world->PostAfter(std::chrono::milliseconds(kWaitStepMilliseconds),
                             [weak, provider] { WaitFor(weak, provider); });
            return;
        }
        // Falls through and counts the backend as settled, so start-up still finishes.
        Debug::LogError("Analytics: no running world to wait for " + std::string(provider->TypeName()));
    }
    Debug::Log("Finish waiting for " + std::string(provider->TypeName()) + " Result " +
               EnumNames::ToString(provider->Status()));
    if (--state->Waiting == 0) Finish(*state);
}

void Manager::Finish(State& state) {
    Debug::Log("Initialization is done");
    for (const auto& provider : state.Providers)
        if (provider->Status() == ModuleStatus::Error) state.NotInitialized.push_back(provider);
    // Stored after the list is filled, so a thread that reads the flag with acquire order also
    // sees the complete list.
    state.Inited.store(true, std::memory_order_release);
}

Manager::ProviderList Manager::NotInitializedProviders() const {
    // Before Finish the list is not yet filled, so none is reported.
    if (!Inited()) return {};
    return state_->NotInitialized;
}

void Manager::SendEvent(const std::string& group, const std::string& eventId,
                        const std::vector<Parameter>& parameters) {
    // The group is compared as given; only the event name is lowercased.
    if (remoteConfig_ && remoteConfig_->IsGroupIgnored(group)) return;
    const std::string id = LowerInvariant(eventId);
    Debug::Log("Send Event " + id);
    for (const auto& provider : state_->Providers) {
        try {
            provider->SendEvent(group, id, parameters);
        } catch (const std::exception& e) {
            Debug::LogError("Failed to send event to provider: " + std::string(provider->TypeName()) + " " +
                            ExceptionText::Full(e));
        }
    }
}

void Manager::SetUserProperty(const std::string& propertyId, const std::string& value) {
    Debug::Log("Set Property " + propertyId + ": " + value);
    const std::string id = LowerInvariant(propertyId);
    for (const auto& provider : state_->Providers) {
        try {
            provider->SetUserProperty(id, value);
        } catch (const std::exception& e) {
            Debug::LogError("Failed to set user property to provider: " + std::string(provider->TypeName()) + " " +
                            ExceptionText::Full(e));
        }
    }
}

ModuleStatus Manager::Status() const {
    // Failures recorded by Finish outrank the rest. Otherwise the first backend still starting
    // decides: one Ready and one Initializing give Initializing.
    if (!NotInitializedProviders().empty()) return ModuleStatus::Error;
    for (const auto& provider : state_->Providers) {
        const ModuleStatus status = provider->Status();
        if (status == ModuleStatus::Initializing || status == ModuleStatus::WaitingInitialization) return status;
    }
    return Inited() ? ModuleStatus::Ready : ModuleStatus::WaitingInitialization;
}

}  // namespace Tarrow::AnalyticsSystem
