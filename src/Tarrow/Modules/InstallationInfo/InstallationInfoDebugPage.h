#pragma once
// The "Installation Info" debug page: launch type, previous version and the version history.

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::Modules::InstallationInfo {

class InstallationInfoDebugPage : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.InstallationInfo.InstallationInfoDebugPage")

public:
    std::string GetPageTitle() const override { return "Installation Info"; }

protected:
    void Start() override;
};

}  // namespace Tarrow::Modules::InstallationInfo
