#pragma once
// "Native Utils": the store and contact buttons and the platform's screen facts.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::DebugMenu::Pages {

class NativeUtilsDebugMenu : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Pages.NativeUtilsDebugMenu")

public:
    std::string GetPageTitle() const override { return "Native Utils"; }

    static std::string GetInfo();
    void ContactUs();

protected:
    void Start() override { RebuildPage(); }

private:
    void RebuildPage();
};

}  // namespace Tarrow::DebugMenu::Pages
