/*
 * Start-up runs in a fixed order: the defaults go to Firebase, then one fetch runs, and
 * FinishFetching records the outcome, sets the status and has the listeners called on the main
 * thread. No values are kept here; the getters read them from the Firebase module at each call.
 * The flags isFetching_ and initialFetchDone_ decide whether FetchRemoteConfig does anything. Work
 * that goes on after a wait holds a handle to the module and checks it first, because the module
 * may be gone by then.
 */
#include "RemoteConfigSystem.h"

#include <stdexcept>

#include "Tarrow/Builder/BuildOptions.h"
#include "Tarrow/Logging/ExceptionText.h"
#include "Tarrow/Logging/HandledException.h"
#include "Tarrow/Modules/Firebase/FirebaseModule.h"
#include "Tarrow/Modules/RemoteConfigSystem/RemoteConfigDefaults.h"
#include "Tarrow/Threading/ThreadManager.h"
#include "Tarrow/Utilities/TaskExtensions.h"
#include "platform/sdk/Crashlytics.h"

namespace Tarrow::Modules::RemoteConfigSystem {

using Firebase::FirebaseModule;

// Throws where the getters below settle for an empty answer, so a missing module surfaces as a
// failed task in the two coroutines that call it.
FirebaseModule& RemoteConfigSystem::Firebase() {
    FirebaseModule* firebase = FirebaseModule::Instance();
    if (!firebase) throw std::logic_error("RemoteConfigSystem: there is no Firebase module");
    return *firebase;
}

void RemoteConfigSystem::Initialize() {
    if (!CanStartInitializeProcess()) return;
    SetStatus(ModuleStatus::Initializing);
    InitializeAsync();
}

Engine::Task<void> RemoteConfigSystem::SetDefaultsAsync() {
    // Stays unset when no defaults record is loaded, which is not the same as an empty dictionary;
    // the request is made either way.
    std::optional<RemoteConfigDefaults::Dictionary> defaults;
    if (const RemoteConfigDefaults* record = RemoteConfigDefaults::Instance())
        defaults = record->AsDictionaryStringObject();
    auto request = Firebase().SetDefaultValuesForRemoteConfig(defaults);
    co_await request;
}

Engine::Task<void> RemoteConfigSystem::InitializeAsync() {
    Engine::Handle<RemoteConfigSystem> self(this);
    // The error is logged by this handler, yet the request is still awaited, so the fetch cannot
    // start before the defaults have been set or have failed.
    auto request = TaskExtensions::FireAndForget(
        SetDefaultsAsync(), [](std::exception_ptr error) { Debug::LogError(ExceptionText::Full(error)); });
    try {
        co_await request;
    } catch (...) {
        // Logged by the handler; the first fetch still runs.
    }
    if (!self) co_return;
    FetchRemoteConfig();
    Debug::Log("Rcs init");
    Platform::Sdk::Crashlytics::Instance().Log("Rcs init");
}

void RemoteConfigSystem::FetchRemoteConfig() {
    Debug::LogBreadcrumb(this, "FetchRemoteConfig");
    if (initialFetchDone_) return;
    const FirebaseModule* firebase = FirebaseModule::Instance();
    Debug::LogFormat(
        "TryFetchRemoteConfig LastFetchStatus {0}",
        firebase ? std::string(ToString(firebase->RemoteConfigLastFetchStatus())) : std::string("None"));
    if (isFetching_) return;
    // A skipped fetch counts as a successful one: the module becomes Ready and the listeners are
    // called, so whatever waits for the first fetch goes on.
    if (Builder::BuildOptions::DoNotFetchRemoteConfig) {
        Debug::LogWarning("DoNotFetchRemoteConfig. RemoteConfig will not be fetched.");
        FinishFetching(true, ModuleStatus::Ready);
        return;
    }
    Debug::Log("Fetching RemoteConfig...");
    Engine::Handle<RemoteConfigSystem> self(this);
    // Any exception from the attempt ends here. Without this FinishFetching call isFetching_ would
    // stay true and block every later attempt.
    TaskExtensions::FireAndForget(FetchRemoteConfigAsync(), [self](std::exception_ptr) {
        Debug::LogError(RemoteConfigFetchError);
        if (RemoteConfigSystem* module = self.Get()) module->FinishFetching(false, ModuleStatus::Warning);
    });
}

Engine::Task<void> RemoteConfigSystem::FetchRemoteConfigAsync() {
    Debug::LogBreadcrumb(this, "FetchRemoteConfigAsync");
    // Set before the wait, so that a second FetchRemoteConfig call meanwhile stops at its
    // isFetching_ check.
    isFetching_ = true;
    Engine::Handle<RemoteConfigSystem> self(this);
    // A plain false still leads to Ready and shows only in FetchSuccess; the Warning status is
    // kept for exceptions.
    const bool fetched = co_await Firebase().FetchRemoteConfigAsync();
    if (self) FinishFetching(fetched, ModuleStatus::Ready);
}

// Flags and status are written before the listeners are scheduled, so a listener already sees the
// finished state. The handle is checked again on the main thread, as the module may be destroyed
// in between.
void RemoteConfigSystem::FinishFetching(bool fetchSuccess, ModuleStatus status) {
    Debug::LogBreadcrumb(this, "FinishFetching");
    isFetching_ = false;
    initialFetchDone_ = true;
    fetchSuccess_ = fetchSuccess;
    SetStatus(status);
    Engine::Handle<RemoteConfigSystem> self(this);
    ThreadManager::RunOnMainThread([self] {
        if (RemoteConfigSystem* module = self.Get()) module->RaiseConfigReady();
    });
}

void RemoteConfigSystem::RaiseConfigReady() {
    onConfigReady_.RaiseEach([this](const Event<>::Listener& listener, std::exception_ptr error) {
        Debug::LogHandledException(
            HandledException(this, error, "OnConfigReady listener " + listener.Name() + " failed"));
    });
}

std::vector<std::string> RemoteConfigSystem::GetKeys() const {
    const FirebaseModule* firebase = FirebaseModule::Instance();
    return firebase ? firebase->RemoteConfigKeys() : std::vector<std::string>{};
}

std::optional<std::string> RemoteConfigSystem::GetValueString(std::string_view key) const {
    const FirebaseModule* firebase = FirebaseModule::Instance();
    return firebase ? firebase->GetRemoteConfigValue(key) : std::nullopt;
}

}  // namespace Tarrow::Modules::RemoteConfigSystem
