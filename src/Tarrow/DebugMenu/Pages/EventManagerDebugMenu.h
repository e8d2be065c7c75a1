/*
 * Start builds the page and fills both private fields; LogUserDistractions and RefreshList work
 * from them and do nothing useful before that.
 */
#pragma once
// "Event Manager": raises the library's game events and lists the queued user distractions.

#include <string>

#include "Tarrow/DebugMenu/DebugMenuPage.h"
#include "engine/Handle.h"

namespace Tarrow {
class UserDistractionsHandler;
}

namespace Tarrow::DebugMenu::Pages {

class EventManagerDebugMenu : public DebugMenuPage {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.Pages.EventManagerDebugMenu")

public:
    std::string GetPageTitle() const override { return "Event Manager"; }

    // Empty until Start has found the handler.
    std::string LogUserDistractions() const;
    // Takes a new log and puts it into the existing text control.
    void RefreshList();
    const Controls::TextControl* DistractionsText() const { return _distractionsText.Get(); }

protected:
    void Start() override;

private:
    // Points into the EventManager singleton and is not owned here.
    const UserDistractionsHandler* _userDistractionsHandler = nullptr;
    Engine::Handle<Controls::TextControl> _distractionsText;
};

}  // namespace Tarrow::DebugMenu::Pages
