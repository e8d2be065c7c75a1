#pragma once
// "File Cache": clear it, drop expired entries, and the index with each entry's time left.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::DebugMenu {

class FileCacheDebugMenu : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.FileCacheDebugMenu")

public:
    std::string GetPageTitle() const override { return "File Cache"; }
    static std::string GetStatus();

protected:
    void Start() override;
};

}  // namespace Tarrow::DebugMenu
