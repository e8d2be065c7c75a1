#pragma once
// "QA Device": the device's unique id, to print or copy, and the switch that turns this device into an
// ordinary one from the next start.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::DebugMenu::Pages {

class DebugDeviceDebugMenuPage : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Pages.DebugDeviceDebugMenuPage")

public:
    static constexpr const char* ReEnableHint = "To re-enable the debug menu, tap on the version text 20 times.";

    std::string GetPageTitle() const override { return "QA Device"; }

    static void DisableDebug(bool disabled);

protected:
    void Start() override { CreateUi(); }

private:
    void CreateUi();
};

}  // namespace Tarrow::DebugMenu::Pages
