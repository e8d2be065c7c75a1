/*
 * Brings the card views in line with the running game after a delay. Hand cards are sent to their
 * slots on each run, while pile and trick cards that are already children of their anchor are left
 * alone. That parent link is set only on arrival, so a card still in flight counts as not yet
 * there and is sent again from where it is.
 */
#include "game/Animation/CardAnimLayout.h"

#include "engine/World/Transform.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/CardView.h"
#include "game/CardViewRegistry.h"
#include "game/GameController.h"
#include "game/View/HandsProvider.h"

namespace Hearts {

void CardAnimLayout::OnScaleTime() {
    time = Pick(Times.Time, Times.SlowTime);
    delay = Pick(Times.Delay, Times.SlowDelay);
    hold = Pick(Times.Hold, Times.SlowHold);
}

void CardAnimLayout::OnStartAnimation() {
    // The game is read when the delay is over, not when the task starts. A delay of 0.2, a time of
    // 0.3 and a hold of 0.5 end the task after 1.0, even if MoveAll found nothing to lay out.
    After(delay, [this] {
        MoveAll();
        FinishAnimationIn(time + hold);
    });
}

void CardAnimLayout::MoveAll() {
    const auto* controller = GameController::Instance();
    const auto* hands = HandsProvider::Instance();
    auto* registry = CardViewRegistry::Instance();
    if (!controller || !controller->Logic() || !hands || !registry) return;
    const HeartsLogic::GameLogic& game = *controller->Logic();
    for (const HeartsLogic::Player& player : game.Players()) {
        HandView* hand = hands->GetHandView(player.SeatType());
        if (!hand) continue;
        if (ShowPoints) {
            std::vector<CardView*> shown = hand->GetCollectedPointCards();
            for (CardView* view : shown) {
                view->ResetView();
                if (view->LayoutElement) view->LayoutElement->Offset = hand->CollectionShowOffset;
            }
            CardAnimHelper::MoveToHand(shown, *hand, time, false);
        } else {
            CardAnimHelper::MoveToHand(hand->GetHandCards(), *hand, time, hand->CardsHidden);
        }
        Engine::Transform* pile = hand->CollectionAnchor.Get();
        if (!pile) continue;
        float k = 0;
        for (HeartsLogic::Card card : player.CollectedCards()) {
            // These cards were just sent to the hand; a flight to the pile would end that one.
            if (ShowPoints && card.IsPointCard()) continue;
            CardView& view = registry->Get(card);
            if (Engine::Transform::Of(view.Owner()).Parent() == pile) {
                // Settled cards count too, so newcomers are stacked beyond them: after two settled
                // cards the next ones fly to depths -0.02 and -0.03 from the pile.
                ++k;
                continue;
            }
            view.ResetView();
            Engine::Transform::Of(view.Owner()).SetParent(nullptr, true);
            view.Rotate(hand->TargetRotation, false, time);
            const Engine::Vector3 at = pile->Position() + Engine::Vector3{0, 0, -0.01f * k++};
            // The parent is set without resetting the local position, which keeps the depth step
            // given above.
            CardAnimHelper::MoveCard(view, at, time, Engine::Ease::OutQuad,
                                     [&view, pile] { Engine::Transform::Of(view.Owner()).SetParent(pile, true); });
        }
    }
    for (const auto& [seat, card] : game.GetTable().CurrentTrick().PlayedCards()) {
        HandView* hand = hands->GetHandView(seat);
        Engine::Transform* spot = hand ? hand->TableAnchor.Get() : nullptr;
        CardView& view = registry->Get(card);
        if (!spot || Engine::Transform::Of(view.Owner()).Parent() == spot) continue;
        view.ResetView();
        Engine::Transform::Of(view.Owner()).SetParent(nullptr, true);
        view.Rotate({0, 0, 0}, false, time);
        CardAnimHelper::MoveCard(view, spot->Position(), time, Engine::Ease::OutQuad,
                                 [&view, spot] { Engine::Transform::Of(view.Owner()).SetParent(spot, true); });
    }
}

}  // namespace Hearts
