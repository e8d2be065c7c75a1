/*
 * Turns a click into a selection toggle on the local player; without registry, player or view it
 * does nothing.
 */
#include "game/CardViewSelection.h"

#include "game/ActorControllerRegistry.h"

namespace Hearts {

void CardViewSelection::OnPointerClick(const Engine::PointerEventData& data) {
    // A drag must not also toggle the card.
    if (data.dragging) return;
    ToggleCard();
}

void CardViewSelection::ToggleCard() {
    auto* registry = ActorControllerRegistry::Instance();
    PlayerController* human = registry ? registry->MyPlayer() : nullptr;
    CardView* view = View.Get();
    if (human && view) human->ToggleCardSelected(view->Data);
}

}  // namespace Hearts
