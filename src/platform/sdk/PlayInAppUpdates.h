#pragma once
// Desktop stand-in for Google Play in-app updates (SDK name "play_in_app_updates"). The information
// request answers what is scripted, through the continuation queue; a started update is a request that
// follows the virtual clock (PlayAppUpdateRequest); completing a flexible update installs it, and as the
// app would restart, the completion comes back only when an error is scripted for it. By default no
// update is available. The app reads <data folder>/sdk/in-app-update.json at start, e.g.
//   {"Availability": "UpdateAvailable", "VersionCode": 43, "Priority": 3, "DownloadSeconds": 3,
//    "DownloadOutcome": "Downloaded", "InfoError": "ErrorApiNotAvailable", "CompleteError": "ErrorUnknown"}
// (every member optional); tests script it through SetUpdate.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sdk/PlayAppUpdateRequest.h"
#include "platform/sdk/PlayInAppUpdateTypes.h"
#include "platform/sdk/PlayUpdateOperation.h"
#include "platform/sdk/SdkStandIn.h"

namespace Platform::Sdk {

class PlayInAppUpdates : public SdkStandIn {
public:
    static constexpr const char* kFileName = "sdk/in-app-update.json";
    static constexpr std::size_t kMaxFileBytes = 64 * 1024;

    struct ScriptedUpdate {
        AppUpdateInfo Info;
        std::optional<AppUpdateErrorCode> InfoError;  // the information request fails with it
        double DownloadSeconds = 3;
        AppUpdateStatus DownloadOutcome = AppUpdateStatus::Downloaded;  // or Failed, Canceled
        std::optional<AppUpdateErrorCode> CompleteError;  // the completion comes back with it
    };

    using InfoOperation = PlayUpdateOperation<AppUpdateInfo>;
    using CompleteOperation = PlayUpdateOperation<bool>;

    static PlayInAppUpdates& Instance();

    std::shared_ptr<InfoOperation> RequestAppUpdateInfo();
    std::shared_ptr<PlayAppUpdateRequest> StartUpdate(const AppUpdateInfo& info, AppUpdateType type,
                                                      bool allowAssetPackDeletion);
    std::shared_ptr<CompleteOperation> CompleteUpdate();

    // Reads the script file under the folder: a missing file keeps the defaults, a broken one is logged
    // and keeps them too. Empty: the defaults.
    void SetDataFolder(const std::string& dataFolder);
    // The script in the file's form; raises for text that is not such an object.
    static ScriptedUpdate ParseScript(std::string_view text);

    void SetUpdate(ScriptedUpdate update) { update_ = std::move(update); }
    const ScriptedUpdate& Update() const { return update_; }
    // The virtual clock that requests follow.
    void SetClock(PlayAppUpdateRequest::Now now) { now_ = std::move(now); }
    // Completions that installed the update.
    int Installs() const { return installs_; }
    // Back to the defaults: nothing available, no clock, no scripts.
    void Reset();

private:
    PlayInAppUpdates();

    ScriptedUpdate update_;
    PlayAppUpdateRequest::Now now_;
    int installs_ = 0;
};

}  // namespace Platform::Sdk
