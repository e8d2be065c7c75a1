/*
 * Lays out a loaded game in one go: hand cards fly to their slots, collected cards to their piles
 * and the current trick to its table spots. The flights start together and share one motion time,
 * so the task ends after that time without waiting for callbacks.
 */
#include "game/Animation/CardAnimLoadGame.h"

#include "engine/World/Transform.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/GameController.h"
#include "game/View/HandsProvider.h"

namespace Hearts {

void CardAnimLoadGame::OnStartAnimation() {
    PlaySound(UiToolkit::AudioTag::CardMove);
    const auto* controller = GameController::Instance();
    const auto* hands = HandsProvider::Instance();
    auto* registry = CardViewRegistry::Instance();
    if (!controller || !controller->Logic() || !hands || !registry) {
        // Ends the task at once, as there is nothing to move and it would otherwise never report
        // done.
        FinishAnimationIn(0);
        return;
    }
    const HeartsLogic::GameLogic& game = *controller->Logic();
    const float time = currentMotionTime;
    for (const HeartsLogic::Player& player : game.Players()) {
        HandView* hand = hands->GetHandView(player.SeatType());
        if (!hand) continue;
        CardAnimHelper::MoveToHand(hand->GetHandCards(), *hand, time, hand->CardsHidden);
        Engine::Transform* anchor = hand->CollectionAnchor.Get();
        float k = 0;
        for (HeartsLogic::Card card : player.CollectedCards()) {
            CardView& view = registry->Get(card);
            view.ResetView();
            auto& transform = Engine::Transform::Of(view.Owner());
            transform.SetParent(nullptr, true);
            // Used at both ends of the flight, so the pile keeps its order on the way: the third
            // card (k = 2) starts at depth -0.2 and lands 0.2 in front of the anchor on the same
            // axis.
            const Engine::Vector3 stack{0, 0, -0.1f * k};
            // Collected cards start from the world origin, wherever they lay before; without an
            // anchor they stay there.
            transform.SetPosition(stack);
            view.Rotate(hand->TargetRotation, false, time);
            // Settling keeps the depth here, or the stack would collapse to a single depth.
            if (anchor)
                CardAnimHelper::MoveCard(view, anchor->Position() + stack, time, Engine::Ease::Linear,
                                         [&view, anchor] { CardAnimHelper::SettleAt(view, *anchor, true); });
            ++k;
        }
    }
    for (const auto& [seat, card] : game.GetTable().CurrentTrick().PlayedCards()) {
        HandView* hand = hands->GetHandView(seat);
        Engine::Transform* anchor = hand ? hand->TableAnchor.Get() : nullptr;
        // Checked before the view is touched, so a card without a spot keeps its place and look.
        if (!anchor) continue;
        CardView& view = registry->Get(card);
        view.ResetView();
        Engine::Transform::Of(view.Owner()).SetParent(nullptr, true);
        view.Rotate({0, 0, 0}, false, time);
        // Settles at depth 0 on its seat's spot, as no stack has to be kept there.
        CardAnimHelper::MoveCard(view, anchor->Position(), time, Engine::Ease::OutCubic,
                                 [&view, anchor] { CardAnimHelper::SettleAt(view, *anchor); });
    }
    FinishAnimationIn(time);
}

}  // namespace Hearts
