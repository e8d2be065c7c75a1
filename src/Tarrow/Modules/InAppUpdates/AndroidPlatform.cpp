/*
 * Runs Google Play in-app updates as routines on the host component and reports their outcome
 * through events. A successful check stores its answer in _updateCheckResult, which
 * HandleAvailableUpdate later reads to choose between the immediate and the flexible flow.
 * isUpdateInProgress_ is set when a check begins and stays set once an update is found: it then
 * blocks further checks and lets TryCompletePendingUpdate install. It is cleared when a check ends
 * without an update or when the installation begins.
 */
#include "Tarrow/Modules/InAppUpdates/AndroidPlatform.h"

#include <exception>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Logging/HandledException.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/Wait.h"

namespace Tarrow::Modules::InAppUpdates {

namespace {

using Platform::Sdk::AppUpdateStatus;
using Platform::Sdk::AppUpdateType;
using Platform::Sdk::UpdateAvailability;

// Unknown gives nullopt rather than a state, so AdjustState keeps the last state it knew.
std::optional<UpdateState> StateOf(AppUpdateStatus status) {
    switch (status) {
        case AppUpdateStatus::Pending: return UpdateState::Pending;
        case AppUpdateStatus::Downloading: return UpdateState::Downloading;
        case AppUpdateStatus::Downloaded: return UpdateState::Downloaded;
        case AppUpdateStatus::Installing: return UpdateState::Installing;
        case AppUpdateStatus::Installed: return UpdateState::Installed;
        case AppUpdateStatus::Failed: return UpdateState::Failed;
        case AppUpdateStatus::Canceled: return UpdateState::Cancelled;
        case AppUpdateStatus::Unknown: break;
    }
    return std::nullopt;
}

}  // namespace

// Shared ownership is required, not just convenient: the methods that start routines call
// shared_from_this, which throws bad_weak_ptr on an object no shared_ptr owns.
std::shared_ptr<AndroidPlatform> AndroidPlatform::Create(Engine::Component& host) {
    return std::make_shared<AndroidPlatform>(host);
}

AndroidPlatform::AndroidPlatform(Engine::Component& host)
    : _appUpdateManager(Platform::Sdk::PlayInAppUpdates::Instance()), host_(&host) {}

void AndroidPlatform::Start(Engine::Routine routine) {
    if (auto* host = host_.Get()) host->StartRoutine(std::move(routine));
}

std::string AndroidPlatform::GetAppUpdateInfo() const {
    // A later check that fails returns before it assigns the result, so the text then still
    // describes the last successful one.
    if (!_updateCheckResult) return "Availability: N/A \nLatest version: N/A";
    return TextFormat::Format("Availability: {0} \nLatest version: {1}",
                              std::string(Platform::Sdk::ToString(_updateCheckResult->Availability)),
                              _updateCheckResult->AvailableVersionCode);
}

void AndroidPlatform::CheckForUpdate() {
    if (isUpdateInProgress_) return;
    Start(CheckAndNotifyAboutUpdate(shared_from_this()));
}

void AndroidPlatform::ReportNotAvailable() {
    // Cleared before the event is raised, so a listener can call CheckForUpdate again from inside
    // its handler.
    isUpdateInProgress_ = false;
    onCheckIfUpdateAvailable_.Raise(false, -1);
}

Engine::Routine AndroidPlatform::CheckAndNotifyAboutUpdate(std::shared_ptr<AndroidPlatform> self) {
    Debug::Log("[IAU] Checking for update");
    self->isUpdateInProgress_ = true;
    const auto operation = self->_appUpdateManager.RequestAppUpdateInfo();
    co_await Engine::Wait::Done(*operation);
    if (!operation->IsSuccessful()) {
        Debug::LogError(Platform::Sdk::ToString(operation->Error()));
        self->ReportNotAvailable();
        co_return;
    }
    try {
        self->_updateCheckResult = operation->GetResult();
        const auto& result = self->_updateCheckResult;
        Debug::Log("[IAU] Update availability: " +
                   std::string(result ? Platform::Sdk::ToString(result->Availability) : ""));
        if (result && result->Availability == UpdateAvailability::DeveloperTriggeredUpdateInProgress) {
            // Started in an earlier launch and still going: offered for installation as it stands.
            self->state_ = UpdateState::Downloaded;
            // The in-progress flag stays set here, which is what lets the queued
            // TryCompletePendingUpdate go on to install.
            self->onUpdateDownloaded_.Raise(UpdateState::Downloaded);
            co_return;
        }
        if (result && result->Availability == UpdateAvailability::UpdateAvailable) {
            // The state is set before the event, so a listener that reads State() already sees
            // Available.
            self->state_ = UpdateState::Available;
            self->onCheckIfUpdateAvailable_.Raise(true, result->AvailableVersionCode);
            co_return;
        }
    } catch (...) {
        Debug::LogHandledException(
            HandledException(self.get(), std::current_exception(), "Reading the update information failed"));
    }
    // Reached when the check offers nothing and also after a caught exception; both found cases
    // have returned by now. Listeners get (false, -1) either way.
    self->ReportNotAvailable();
}

bool AndroidPlatform::ShouldUpdateForcibly() const {
    // With the threshold at 4, priority 3 fails 3 > 3 and goes the flexible way, while 4 passes 4
    // > 3 and is forced. Without a check result the answer is false.
    return _updateCheckResult && _updateCheckResult->UpdatePriority > ForceUpdateThreshold - 1;
}

void AndroidPlatform::HandleAvailableUpdate() {
    if (!_updateCheckResult) return;
    if (ShouldUpdateForcibly())
        Start(ForciblyUpdate(shared_from_this()));
    else
        Start(FlexiblyUpdate(shared_from_this()));
}

Engine::Routine AndroidPlatform::ForciblyUpdate(std::shared_ptr<AndroidPlatform> self) {
    const auto request = self->_appUpdateManager.StartUpdate(*self->_updateCheckResult, AppUpdateType::Immediate, false);
    // Raised before the wait, so listeners do their clean-up even if the app is replaced and this
    // routine never resumes.
    self->onUpdateApplied_.Raise();
    co_await Engine::Wait::Done(*request);
}

Engine::Routine AndroidPlatform::FlexiblyUpdate(std::shared_ptr<AndroidPlatform> self) {
    const auto request = self->_appUpdateManager.StartUpdate(*self->_updateCheckResult, AppUpdateType::Flexible, false);
    self->downloadProgress_ = 0;
    while (!request->IsDone()) {
        self->downloadProgress_ = request->DownloadProgress();
        self->AdjustState(*request);
        co_await Engine::Wait::NextFrame();
    }
    // The loop ends as soon as the request is done, without reading its last values. This extra
    // pass picks up the final progress and status, so the event below carries the state the
    // download really ended in.
    self->downloadProgress_ = request->DownloadProgress();
    self->AdjustState(*request);
    // Raised for every ending, also Failed or Cancelled, so listeners have to look at the state
    // they are given.
    self->onUpdateDownloaded_.Raise(self->state_);
}

void AndroidPlatform::AdjustState(const Platform::Sdk::PlayAppUpdateRequest& request) {
    const auto next = StateOf(request.Status());
    // FlexiblyUpdate calls this once a frame; leaving early on an unchanged status keeps the log
    // to one line for each change.
    if (!next || *next == state_) return;
    state_ = *next;
    Debug::Log(std::string("[IAU] Update state changed to: ") + ToString(state_));
}

bool AndroidPlatform::TryCompletePendingUpdate() {
    if (!isUpdateInProgress_) return false;
    Start(CompleteFlexibleUpdate(shared_from_this()));
    // True says that the installation was started, not that it succeeded; a failure only shows up
    // later, in the routine's log.
    return true;
}

Engine::Routine AndroidPlatform::CompleteFlexibleUpdate(std::shared_ptr<AndroidPlatform> self) {
    const auto operation = self->_appUpdateManager.CompleteUpdate();
    // Cleared before the wait, so a second request made while the installation runs gets false
    // instead of completing the update twice.
    self->isUpdateInProgress_ = false;
    self->onUpdateApplied_.Raise();
    co_await Engine::Wait::Done(*operation);
    // A successful completion restarts the app: coming back means it failed.
    Debug::LogErrorFormat("Update failed with error: {0}", std::string(Platform::Sdk::ToString(operation->Error())));
}

}  // namespace Tarrow::Modules::InAppUpdates
