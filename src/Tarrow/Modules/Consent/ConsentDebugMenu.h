#pragma once
// "Consent": the terms and targeted-ads consents, buttons that change them, and where the device stands.

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Tarrow::Modules::Consent {

class ConsentDebugMenu : public DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.Modules.Consent.ConsentDebugMenu")

public:
    std::string GetPageTitle() const override { return "Consent"; }

protected:
    void Start() override;
};

}  // namespace Tarrow::Modules::Consent
