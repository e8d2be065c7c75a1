/*
 * Lays every seat's hand out again after the pass, holding the cards that went to South at a
 * raised layout offset before leaning them back to zero. Control runs through two nested delayed
 * calls: the first waits for the flight and the lifted pause, the second for the sinking, and only
 * that one ends the task. Transations must be filled before each start, as the end of a run
 * empties it.
 */
#include "game/Animation/CardAnimPass.h"

#include <algorithm>
#include <stdexcept>

#include "game/Animation/CardAnimHelper.h"
#include "game/View/CardView.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/GameController.h"
#include "game/View/HandsProvider.h"

namespace Hearts {

using HeartsLogic::PlayerSeatType;

void CardAnimPass::OnScaleTime() {
    currentMotionTime = Pick(MotionTime, SlowMotionTime);
    currentOffsetStateTime = Pick(OffsetStateTime, SlowOffsetStateTime);
    currentRemoveOffsetTime = Pick(RemoveOffsetTime, SlowRemoveOffsetTime);
}

void CardAnimPass::OnStartAnimation() {
    if (!Transations)
        throw std::runtime_error("CardAnimPass: Speciify transaction before starting animation!");
    PlaySound(UiToolkit::AudioTag::CardMove);
    // A copy of its own, captured by the delayed call, so the later steps do not depend on what
    // the member holds by then.
    const std::vector<HeartsLogic::PassCardInfo> exchange = *Transations;
    auto toSouth = [&exchange](HeartsLogic::Card card) {
        return std::any_of(exchange.begin(), exchange.end(), [card](const HeartsLogic::PassCardInfo& info) {
            return info.Card == card && info.To == PlayerSeatType::South;
        });
    };
    const auto* controller = GameController::Instance();
    const auto* hands = HandsProvider::Instance();
    if (controller && controller->Logic() && hands)
        for (const HeartsLogic::Player& player : controller->Logic()->Players()) {
            HandView* hand = hands->GetHandView(player.SeatType());
            if (!hand) continue;
            const std::vector<CardView*> cards = hand->GetHandCards();
            for (CardView* card : cards) {
                card->ResetView();
                // Set after ResetView and before MoveToHand, so the offset is in place when the
                // flight starts.
                if (toSouth(card->Data) && card->LayoutElement) card->LayoutElement->Offset = {0, Offset};
            }
            CardAnimHelper::MoveToHand(cards, *hand, currentMotionTime, hand->CardsHidden);
        }
    // With scaled times of 0.5, 1 and 0.3, the sinking starts at 1.5 and the task is done at 1.8.
    After(currentMotionTime + currentOffsetStateTime, [this, exchange] {
        if (auto* registry = CardViewRegistry::Instance())
            for (const HeartsLogic::PassCardInfo& info : exchange)
                if (info.To == PlayerSeatType::South)
                    if (CardView* view = registry->Find(info.Card))
                        CardAnimHelper::LeanLayoutOffset(*view, 0, currentRemoveOffsetTime);
        After(currentRemoveOffsetTime, [this] {
            // Emptied before the task reports done, so a start without a new exchange throws
            // instead of replaying this one.
            Transations.reset();
            FinishAnimation();
        });
    });
}

}  // namespace Hearts
