#pragma once
// The update platform over Google Play in-app updates. A check asks for the update information; a
// release of priority 4 or more gets the immediate flow, every other one the flexible flow, which is
// followed frame by frame until its download ends; a downloaded flexible update is installed when the
// controller's queued interruption asks. All steps are per-frame routines on the host component, so
// they stop with it.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Tarrow/Modules/InAppUpdates/UpdatePlatformEvents.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "platform/sdk/PlayInAppUpdates.h"

namespace Tarrow::Modules::InAppUpdates {

class AndroidPlatform final : public UpdatePlatformEvents, public std::enable_shared_from_this<AndroidPlatform> {
public:
    static constexpr std::string_view kFullTypeName = "Tarrow.Modules.InAppUpdates.AndroidPlatform";
    static constexpr int ForceUpdateThreshold = 4;

    // Made shared: the routines keep the platform while they run.
    static std::shared_ptr<AndroidPlatform> Create(Engine::Component& host);

    float DownloadProgress() const override { return downloadProgress_; }
    UpdateState State() const override { return state_; }
    std::string GetAppUpdateInfo() const override;
    void CheckForUpdate() override;
    void HandleAvailableUpdate() override;
    bool TryCompletePendingUpdate() override;

    bool IsUpdateInProgress() const { return isUpdateInProgress_; }

    explicit AndroidPlatform(Engine::Component& host);

private:
    static Engine::Routine CheckAndNotifyAboutUpdate(std::shared_ptr<AndroidPlatform> self);
    static Engine::Routine ForciblyUpdate(std::shared_ptr<AndroidPlatform> self);
    static Engine::Routine FlexiblyUpdate(std::shared_ptr<AndroidPlatform> self);
    static Engine::Routine CompleteFlexibleUpdate(std::shared_ptr<AndroidPlatform> self);
    void AdjustState(const Platform::Sdk::PlayAppUpdateRequest& request);
    bool ShouldUpdateForcibly() const;
    void Start(Engine::Routine routine);
    void ReportNotAvailable();

    float downloadProgress_ = 0;
    UpdateState state_ = UpdateState::NotAvailable;
    bool isUpdateInProgress_ = false;
    Platform::Sdk::PlayInAppUpdates& _appUpdateManager;
    Engine::Handle<Engine::Component> host_;
    std::optional<Platform::Sdk::AppUpdateInfo> _updateCheckResult;
};

}  // namespace Tarrow::Modules::InAppUpdates
