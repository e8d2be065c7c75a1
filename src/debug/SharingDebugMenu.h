#pragma once
// "Sharing": starts the share manager, shares through it, and drives its share platform straight to
// each messenger or to the system chooser with a fixed test text.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "Tarrow/Modules/Sharing/SharingApp.h"

namespace Hearts {

class SharingDebugMenu : public Tarrow::DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Hearts.SharingDebugMenu")

public:
    static constexpr const char* TestTitle = "Test title";
    static constexpr const char* TestText = "Test text to share";

    std::string GetPageTitle() const override { return "Sharing"; }

    static void Init();
    static void Share();
    static void ShareTo(Tarrow::Modules::Sharing::SharingApp app);
    static void ShareChooser();

protected:
    void Start() override;
};

}  // namespace Hearts
