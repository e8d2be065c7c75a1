#pragma once
// The update platform where there are no in-app updates: nothing is ever available. Not made by the
// factory.

#include "Tarrow/Modules/InAppUpdates/UpdatePlatformEvents.h"

namespace Tarrow::Modules::InAppUpdates {

class UnsupportedPlatform final : public UpdatePlatformEvents {
public:
    float DownloadProgress() const override { return 0; }
    UpdateState State() const override { return UpdateState::NotAvailable; }
    std::string GetAppUpdateInfo() const override { return "Platform not supported."; }
    void CheckForUpdate() override {}
    void HandleAvailableUpdate() override {}
    bool TryCompletePendingUpdate() override { return false; }
};

}  // namespace Tarrow::Modules::InAppUpdates
