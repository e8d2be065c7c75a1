#pragma once
// The three events every update platform raises, kept once for all of them.

#include "Tarrow/Modules/InAppUpdates/IPlatform.h"

namespace Tarrow::Modules::InAppUpdates {

class UpdatePlatformEvents : public IPlatform {
public:
    Event<bool, int>& OnCheckIfUpdateAvailable() override { return onCheckIfUpdateAvailable_; }
    Event<UpdateState>& OnUpdateDownloaded() override { return onUpdateDownloaded_; }
    Event<>& OnUpdateApplied() override { return onUpdateApplied_; }

protected:
    Event<bool, int> onCheckIfUpdateAvailable_;
    Event<UpdateState> onUpdateDownloaded_;
    Event<> onUpdateApplied_;
};

}  // namespace Tarrow::Modules::InAppUpdates
