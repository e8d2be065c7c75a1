#pragma once
// The update platform under the in-app update controller: it checks for a newer version, runs the
// update flow the controller allows and installs a downloaded flexible update when asked. Its events
// are raised on the main thread.

#include <string>

#include "Tarrow/Events/Event.h"
#include "Tarrow/Modules/InAppUpdates/UpdateState.h"

namespace Tarrow::Modules::InAppUpdates {

class IPlatform {
public:
    virtual ~IPlatform() = default;

    // (isAvailable, version): the version code found, -1 when none.
    virtual Event<bool, int>& OnCheckIfUpdateAvailable() = 0;
    // A flexible download ended with that state, or a check found an update already downloaded.
    virtual Event<UpdateState>& OnUpdateDownloaded() = 0;
    virtual Event<>& OnUpdateApplied() = 0;
    virtual float DownloadProgress() const = 0;
    virtual UpdateState State() const = 0;
    virtual std::string GetAppUpdateInfo() const = 0;
    virtual void CheckForUpdate() = 0;
    virtual void HandleAvailableUpdate() = 0;
    // Installs a downloaded flexible update when a flow is in progress; false otherwise.
    virtual bool TryCompletePendingUpdate() = 0;
};

}  // namespace Tarrow::Modules::InAppUpdates
