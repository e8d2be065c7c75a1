#include "game/Animation/CardAnimEndRound.h"

#include "game/Animation/CardAnimHelper.h"
#include "game/CardView.h"
#include "game/GameController.h"
#include "game/View/HandView.h"
#include "game/View/HandsProvider.h"
#include "rules/GameLogic.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"

namespace Hearts {

void CardAnimEndRound::OnScaleTime() {
    currentMotionTime = Pick(MotionTime, SlowMotionTime);
    currentShowTime = Pick(ShowTime, SlowShowTime);
}

void CardAnimEndRound::OnStartAnimation() {
    const auto* controller = GameController::Instance();
    HandsProvider* hands = HandsProvider::Instance();
    if (controller && controller->Logic() && hands)
        for (const HeartsLogic::Player& player : controller->Logic()->Players()) {
            HandView* hand = hands->GetHandView(player.SeatType());
            if (!hand) continue;
            const std::vector<CardView*> points = hand->GetCollectedPointCards();
            for (CardView* card : points) {
                card->ResetView();
                if (auto* element = card->LayoutElement.Get()) element->Offset = hand->CollectionShowOffset;
            }
            CardAnimHelper::MoveToHand(points, *hand, currentMotionTime, false);
        }
    FinishAnimationIn(currentMotionTime + currentShowTime);
}

}  // namespace Hearts
