#pragma once
// "In Game Console": shows the console's popup by hand.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::Modules::InAppConsole {

class DebugConsoleDebugMenuPage : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.InAppConsole.DebugConsoleDebugMenuPage")

public:
    std::string GetPageTitle() const override { return "In Game Console"; }
    static void ShowConsolePopup();

protected:
    void Start() override;
};

}  // namespace Tarrow::Modules::InAppConsole
