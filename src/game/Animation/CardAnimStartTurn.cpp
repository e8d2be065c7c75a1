#include "game/Animation/CardAnimStartTurn.h"

#include "game/ActorControllerRegistry.h"
#include "game/CardView.h"
#include "game/GameController.h"
#include "game/PlayerController.h"

namespace Hearts {

void CardAnimStartTurn::OnStartAnimation() {
    auto* registry = ActorControllerRegistry::Instance();
    PlayerController* me = registry ? registry->MyPlayer() : nullptr;
    const auto* controller = GameController::Instance();
    if (me && controller && controller->Logic()) {
        const bool mine =
            controller->Logic()->GetCurrentPlayer().SeatType() == HeartsLogic::PlayerSeatType::South;
        const HeartsLogic::Deck playable = mine ? me->GetPlayableCards() : HeartsLogic::Deck();
        for (CardView* view : me->GetHandCardViews()) {
            const bool can = mine && playable.HasCard(view->Data);
            view->SetSelectable(can);
            if (mine) view->IsGrayed = !can;
            if (view->LayoutElement)
                view->LayoutElement->SizeWeight = !mine || can ? PlayableCardWeight : NotPlayableCardWeight;
        }
    }
    FinishAnimation();
}

}  // namespace Hearts
