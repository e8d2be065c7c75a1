#pragma once
// "Main": the library start-up state, module by module.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "Tarrow/Framework/ModuleStatus.h"
#include "Tarrow/TarrowInitializer.h"

namespace Tarrow::DebugMenu::Pages {

class MainPage : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Pages.MainPage")

public:
    std::string GetPageTitle() const override { return "Main"; }

    static std::string GetTarrowStatus();
    // The summary of collected modules: a coloured count per status, or that none has started yet.
    static std::string CountStatuses(const TarrowInitializer::ModuleTable& modules);
    static std::string GetTarrowStatusWithModules();
    static std::string GetModuleInfo(const TarrowInitializer::ModuleInfo& module);
    static std::string StatusToString(ModuleStatus status);
    static void ClearPlayerPrefs();
    static void InitializeTarrow();
    static void UpdateModuleStatus(bool updated);

protected:
    void Start() override;
};

}  // namespace Tarrow::DebugMenu::Pages
