#pragma once
// "Dependency Manager": the library's installed packages, read from the build's package resource.

#include <string>
#include <vector>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "Tarrow/DebugMenu/PackageDetails.h"

namespace Tarrow::DebugMenu::Pages {

class DependencyManagerDebugMenuPage : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Pages.DependencyManagerDebugMenuPage")

public:
    std::string GetPageTitle() const override { return "Dependency Manager"; }

    const std::vector<PackageDetails>& Packages() const { return packages; }

protected:
    void Start() override { CreateUi(); }

private:
    void CreateUi();

    std::vector<PackageDetails> packages;
};

}  // namespace Tarrow::DebugMenu::Pages
