#pragma once
// "App Rating": whether the game handles rating itself, the stored record, and the two ways to show the
// prompt (through the rules, and at once).

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::Modules::AppRating {

class AppRatingDebugMenu : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.AppRating.AppRatingDebugMenu")

public:
    std::string GetPageTitle() const override { return "App Rating"; }

    // The "Data" row's text.
    static std::string DataText();

protected:
    void Start() override;
};

}  // namespace Tarrow::Modules::AppRating
