/*
 * Loads the package resource when the page starts, parses it and adds three text rows for each
 * package. Each failure leaves the page without rows: a missing resource is logged here, a bad
 * list by PackageDetails::Parse.
 */
#include "Tarrow/DebugMenu/Pages/DependencyManagerDebugMenuPage.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Framework/ServiceLocator.h"
#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Utilities/DebugColorHelper.h"
#include "engine/Assets/AssetStore.h"

namespace Tarrow::DebugMenu::Pages {

namespace {

const DebugPageRegistrar<DependencyManagerDebugMenuPage> registrar;

}  // namespace

void DependencyManagerDebugMenuPage::CreateUi() {
    const auto& assets = ServiceLocator<Engine::AssetStore>::Instance();
    // No asset store and no such resource both end as nullopt, so one check covers them.
    const auto text = assets ? assets->LoadText(PackageDetails::ResourcePath) : std::nullopt;
    if (!text) {
        Debug::Log("NULL");
        return;
    }
    auto parsed = PackageDetails::Parse(*text);
    // Parse has already logged the reason; Packages() stays empty.
    if (!parsed) return;
    // Kept in the page, as Packages() hands out a reference to it.
    packages = std::move(*parsed);
    AddLongText(DebugColorHelper::Green("Installed Packages"), std::string());
    for (const auto& package : packages) {
        AddText("Name:", DebugColorHelper::Green(package.name));
        AddText("Version:", DebugColorHelper::Green(package.version));
        AddText("--------", std::string());
    }
}

}  // namespace Tarrow::DebugMenu::Pages
