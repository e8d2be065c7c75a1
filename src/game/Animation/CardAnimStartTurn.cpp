/*
 * Sets tap, gray and width state of the human's cards from what the rules allow right now.
 * PlayableNow supplies the answer both to the turn-start step and to the static graying that other
 * animations call; no tween is involved, so the step is done at once.
 */
#include "game/Animation/CardAnimStartTurn.h"

#include <optional>

#include "game/session/ActorControllerRegistry.h"
#include "game/View/CardView.h"
#include "game/session/GameController.h"
#include "game/session/PlayerController.h"

namespace Hearts {

namespace {

// South's playable cards: none while another seat is to move; nothing at all without a game.
std::optional<HeartsLogic::Deck> PlayableNow() {
    auto* registry = ActorControllerRegistry::Instance();
    PlayerController* me = registry ? registry->MyPlayer() : nullptr;
    const auto* controller = GameController::Instance();
    if (!me || !me->Player() || !controller || !controller->Logic()) return std::nullopt;
    // The two empty answers differ: nullopt leaves the cards untouched, while an empty deck grays
    // them all.
    return me->IsMyTurn() ? me->GetPlayableCards() : HeartsLogic::Deck();
}

}  // namespace

void CardAnimStartTurn::GrayForSeatToMove(const std::vector<CardView*>& humanCards) {
    const std::optional<HeartsLogic::Deck> playable = PlayableNow();
    if (!playable) return;
    for (CardView* view : humanCards) view->IsGrayed = !playable->HasCard(view->Data);
}

void CardAnimStartTurn::OnStartAnimation() {
    auto* registry = ActorControllerRegistry::Instance();
    PlayerController* me = registry ? registry->MyPlayer() : nullptr;
    if (const std::optional<HeartsLogic::Deck> playable = me ? PlayableNow() : std::nullopt) {
        const bool mine = me->IsMyTurn();
        for (CardView* view : me->GetHandCardViews()) {
            const bool can = playable->HasCard(view->Data);
            view->SetSelectable(can);
            view->IsGrayed = !can;
            if (view->LayoutElement)
                view->LayoutElement->SizeWeight = !mine || can ? PlayableCardWeight : NotPlayableCardWeight;
        }
    }
    FinishAnimation();
}

}  // namespace Hearts
