/*
 * Leans each card in the human's hand to the chosen or the resting offset, according to the
 * controller's current selection, and ends when that motion time is over.
 */
#include "game/Animation/CardAnimUpdateSelectedCards.h"

#include "game/session/ActorControllerRegistry.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/View/CardView.h"
#include "game/session/PlayerController.h"

namespace Hearts {

void CardAnimUpdateSelectedCards::OnStartAnimation() {
    auto* registry = ActorControllerRegistry::Instance();
    if (PlayerController* me = registry ? registry->MyPlayer() : nullptr) {
        const HeartsLogic::Deck chosen = me->GetSelectedCards();
        for (CardView* view : me->GetHandCardViews())
            CardAnimHelper::LeanLayoutOffset(*view, chosen.HasCard(view->Data) ? Offset : 0,
                                             currentMotionTime);
    }
    // Outside the check, so the queue is released even without a human player.
    FinishAnimationIn(currentMotionTime);
}

}  // namespace Hearts
