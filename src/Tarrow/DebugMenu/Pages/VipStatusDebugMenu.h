#pragma once
// "VIP": the VIP perks, the daily bonus and each plan's state, built once the VIP service is ready.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::DebugMenu::Pages {

class VipStatusDebugMenu : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Pages.VipStatusDebugMenu")

public:
    std::string GetPageTitle() const override { return "VIP"; }

    static std::string GetBoolText(bool value);
    static std::string GetActiveText(bool active);
    void RebuildPage();
    bool Created() const { return created; }

protected:
    void OnEnable() override;

private:
    void CreatePage();

    bool created = false;
};

}  // namespace Tarrow::DebugMenu::Pages
