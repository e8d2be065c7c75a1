#pragma once
// "ATT": the tracking prompt does not exist on Android, and the page says so; other builds show nothing.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::Modules::Att {

class AttDebugMenu : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.Att.AttDebugMenu")

public:
    static constexpr const char* AndroidText = "ATT not supported on Android";

    std::string GetPageTitle() const override { return "ATT"; }

protected:
    void Start() override;
};

}  // namespace Tarrow::Modules::Att
