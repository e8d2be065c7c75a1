#pragma once
// "Device Apps": whether the library's test app and each game of the platform's cross-promotion
// database are installed, read once when the page is built.

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::Modules::DeviceApps {

class DeviceAppsDebugMenuPage : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.DeviceApps.DeviceAppsDebugMenuPage")

public:
    std::string GetPageTitle() const override { return "Device Apps"; }

protected:
    void Start() override;
};

}  // namespace Tarrow::Modules::DeviceApps
