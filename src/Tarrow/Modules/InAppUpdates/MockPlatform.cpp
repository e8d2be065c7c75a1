/*
 * Plays an update flow on timers: a check raises its result after a pause, and a download moves
 * the progress to 1 and then reports the update as downloaded. Both run as routines on the host
 * component and share the state, the progress and inProgress_. A check that finds an update leaves
 * inProgress_ set, which blocks further checks until TryCompletePendingUpdate clears it.
 */
#include "Tarrow/Modules/InAppUpdates/MockPlatform.h"

#include <algorithm>

#include "Tarrow/Utilities/TextFormat.h"
#include "engine/Wait.h"

namespace Tarrow::Modules::InAppUpdates {

namespace {
constexpr double kCheckSeconds = 0.5;
constexpr double kDownloadPauseSeconds = 1.0;
constexpr double kDownloadStepSeconds = 0.5;
constexpr float kDownloadStep = 0.1f;
}  // namespace

// If the host handle no longer resolves, the routine is dropped and no event follows.
void MockPlatform::Start(Engine::Routine routine) {
    if (auto* host = host_.Get()) host->StartRoutine(std::move(routine));
}

std::string MockPlatform::GetAppUpdateInfo() const {
    return TextFormat::Format("Availability: {0}\nVersion to download: {1}", fake_.UpdateAvailability, fake_.Version);
}

void MockPlatform::GenerateFakeUpdate(std::string availability, int version) {
    fake_ = {std::move(availability), version};
    CheckForUpdate();
}

void MockPlatform::CheckForUpdate() {
    if (inProgress_) return;
    Start(Check(shared_from_this()));
}

// The shared pointer is taken by value, so the routine's frame keeps the platform alive across the
// wait. The object must itself be owned by a shared_ptr for shared_from_this to work.
Engine::Routine MockPlatform::Check(std::shared_ptr<MockPlatform> self) {
    self->inProgress_ = true;
    co_await Engine::Wait::SecondsUnscaled(kCheckSeconds);
    if (self->fake_.UpdateAvailability == "available") {
        self->state_ = UpdateState::Available;
        self->onCheckIfUpdateAvailable_.Raise(true, self->fake_.Version);
    } else if (self->fake_.UpdateAvailability == "downloaded") {
        self->state_ = UpdateState::Downloaded;
        self->onUpdateDownloaded_.Raise(UpdateState::Downloaded);
    } else {
        // Cleared before the event is raised, so a listener may start another check from its
        // handler.
        self->inProgress_ = false;
        self->onCheckIfUpdateAvailable_.Raise(false, -1);
    }
}

void MockPlatform::HandleAvailableUpdate() {
    Start(Download(shared_from_this()));
}

Engine::Routine MockPlatform::Download(std::shared_ptr<MockPlatform> self) {
    self->downloadProgress_ = 0;
    self->state_ = UpdateState::Downloading;
    co_await Engine::Wait::SecondsUnscaled(kDownloadPauseSeconds);
    while (self->downloadProgress_ < 1) {
        co_await Engine::Wait::SecondsUnscaled(kDownloadStepSeconds);
        // Ten float steps of 0.1 do not add up to exactly 1, so the cap makes the final progress
        // exact. With the opening pause the download takes about six seconds.
        self->downloadProgress_ = std::min(1.0f, self->downloadProgress_ + kDownloadStep);
    }
    self->state_ = UpdateState::Downloaded;
    self->onUpdateDownloaded_.Raise(UpdateState::Downloaded);
}

bool MockPlatform::TryCompletePendingUpdate() {
    if (!inProgress_) return false;
    inProgress_ = false;
    state_ = UpdateState::Installed;
    onUpdateApplied_.Raise();
    return true;
}

}  // namespace Tarrow::Modules::InAppUpdates
