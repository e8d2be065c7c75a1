#include "game/Animation/CardAnimEndRound.h"

#include "engine/World/Transform.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/CardView.h"
#include "game/CardViewRegistry.h"
#include "game/GameController.h"
#include "game/View/HandView.h"
#include "game/View/HandsProvider.h"
#include "rules/GameLogic.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"

namespace Hearts {

void CardAnimEndRound::Update() {
    if (!Test) return;
    Test = false;
    const auto* controller = GameController::Instance();
    HandsProvider* hands = HandsProvider::Instance();
    auto* registry = CardViewRegistry::Instance();
    if (controller && controller->Logic() && hands && registry)
        for (HeartsLogic::Player& player : controller->Logic()->Players()) {
            const HeartsLogic::Deck held = player.Hand();
            player.TakeFromHand(held);
            player.AddToCollection(held);
            HandView* hand = hands->GetHandView(player.SeatType());
            const Engine::Transform* pile = hand ? hand->CollectionAnchor.Get() : nullptr;
            if (!pile) continue;
            for (HeartsLogic::Card card : player.CollectedCards()) {
                auto& transform = Engine::Transform::Of(registry->Get(card).Owner());
                transform.SetParent(nullptr, true);
                transform.SetPosition(pile->Position());
            }
        }
    done = false;
    OnScaleTime();
    OnStartAnimation();
}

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
