#pragma once
// "Custom Event Lib": the engagement module's counters, rules and sent names, buttons that count each
// activity and force the rule check, and the state of the former iOS app's import.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"

namespace Hearts {

class CustomEventLibDebugMenu : public Tarrow::DebugMenu::DebugMenuPage {
    ENGINE_TYPE_NAME("Hearts.CustomEventLibDebugMenu")

public:
    static constexpr const char* TestEventName = "test_event";
    static constexpr int SecondsPlayedStep = 600;

    std::string GetPageTitle() const override { return "Custom Event Lib"; }

    static std::string GetStatus();
    static std::string GetFrameworks();
    static std::string GetDataText();
    static std::string GetEventsText();
    static std::string GetMigrationText();
    static void ClearData();
    static void SendTestEvent();

protected:
    void Start() override;
};

}  // namespace Hearts
