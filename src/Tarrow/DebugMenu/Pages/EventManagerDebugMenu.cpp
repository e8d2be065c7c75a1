/*
 * Each of the first four buttons emits one event on the EventManager singleton, so a press reaches
 * the same subscribers as the real event. Below them a text shows the handler's log of
 * distractions, taken when the page starts and again on each press of the refresh button.
 */
#include "Tarrow/DebugMenu/Pages/EventManagerDebugMenu.h"

#include "Tarrow/DebugMenu/DebugPageRegistry.h"
#include "Tarrow/Events/EventManager.h"

namespace Tarrow::DebugMenu::Pages {

namespace {

const DebugPageRegistrar<EventManagerDebugMenu> registrar;

}  // namespace

void EventManagerDebugMenu::Start() {
    AddButton("Game Round Started", Bind("EmitGameRoundStarted", [] { EventManager::Instance().EmitGameRoundStarted(); }));
    AddButton("Game Round Finished",
              Bind("EmitGameRoundFinished", [] { EventManager::Instance().EmitGameRoundFinished(); }));
    AddButton("End Game", Bind("EmitGameEnded", [] { EventManager::Instance().EmitGameEnded(); }));
    AddButton("Can Distract User", Bind("EmitOnCanDistractUser", [] { EventManager::Instance().EmitOnCanDistractUser(); }));
    AddText("---------------", std::string("---------------"));
    // Set before the next line, whose LogUserDistractions would otherwise return an empty text.
    _userDistractionsHandler = &EventManager::Instance().DistractionsHandler();
    _distractionsText = AddLongText("Upcoming Distractions", LogUserDistractions());
    AddButton("Refresh list", Bind("RefreshList", [this] { RefreshList(); }));
}

std::string EventManagerDebugMenu::LogUserDistractions() const {
    if (!_userDistractionsHandler) return {};
    // StringBuilder is the buffer the page classes share; the result is returned as a string of
    // its own.
    return _userDistractionsHandler->LogOfDistractions(StringBuilder);
}

void EventManagerDebugMenu::RefreshList() {
    // The handle gives null before Start and once the control is gone; the refresh then does
    // nothing.
    if (auto* text = _distractionsText.Get()) text->SetValue(LogUserDistractions());
}

}  // namespace Tarrow::DebugMenu::Pages
