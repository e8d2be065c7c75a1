#include "game/View/CardViewSelection.h"

#include "game/session/ActorControllerRegistry.h"
#include "game/View/CardViewRegistry.h"

namespace Hearts {

void CardViewSelection::OnPointerClick(const Engine::PointerEventData& data) {
    if (data.dragging) return;
    // A tap on a grayed card lets it through to the playable card under it; the player pressed the card
    // they see, so nothing is chosen. Judged where the press was, as a drag is.
    auto* registry = CardViewRegistry::Instance();
    const Engine::Vector2 pressed{data.pressWorldPosition.x, data.pressWorldPosition.y};
    if (CardView* view = View.Get(); view && registry && registry->IsCoveredAt(*view, pressed)) return;
    ToggleCard();
}

void CardViewSelection::ToggleCard() {
    auto* registry = ActorControllerRegistry::Instance();
    PlayerController* human = registry ? registry->MyPlayer() : nullptr;
    CardView* view = View.Get();
    if (human && view) human->ToggleCardSelected(view->Data);
}

}  // namespace Hearts
