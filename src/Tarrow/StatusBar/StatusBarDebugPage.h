#pragma once
// "StatusBar": switch the Android status bar and its text colour by hand, and the last values applied.

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::TarrowPlugins::StatusBarManager {

class StatusBarDebugPage : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.TarrowPlugins.StatusBarManager.StatusBarDebugPage")

public:
    std::string GetPageTitle() const override { return "StatusBar"; }

protected:
    void Start() override;
};

}  // namespace Tarrow::TarrowPlugins::StatusBarManager
