#pragma once
// An empty page for code outside the page classes to fill (DebugMenuSystem::CreateExternalPage). The
// copy discovery makes answers ShouldCreatePage false and is discarded at once.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::DebugMenu::Pages {

class ExternalPage : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Pages.ExternalPage")

public:
    std::string PageTitle;
    bool PageEnabled = false;

    std::string GetPageTitle() const override { return PageTitle; }
    bool ShouldCreatePage() const override { return PageEnabled; }
};

}  // namespace Tarrow::DebugMenu::Pages
