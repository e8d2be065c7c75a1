/*
 * Starts motions on the shared tweener and returns at once; what follows a motion happens in
 * callbacks. Each card keeps track of its own moves: MoveCard ends the earlier ones before it adds
 * its flight, while AfterMove only adds, so a follow-up has to be requested after the flight it
 * belongs to. Without a tweener the moves started here jump to their end and their callbacks run
 * inside the call.
 */
#include "game/Animation/CardAnimHelper.h"

#include "engine/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World/Transform.h"
#include "game/Animation/TableTweens.h"
#include "game/View/CardView.h"
#include "game/session/GameController.h"
#include "game/View/HandView.h"
#include "game/View/HandsProvider.h"
#include "game/View/IPlayerBadge.h"
#include "ui_toolkit/SpriteLayout/SpriteLayoutElement.h"

namespace Hearts {

void CardAnimHelper::MoveToHand(const std::vector<CardView*>& cardViews, HandView& view, float time,
                                bool hidden) {
    // All slots are fetched before the first card is detached, so the loop works from one
    // consistent set.
    const std::vector<Engine::Vector3> targets = view.GetCardPositions(cardViews);
    for (size_t i = 0; i < cardViews.size() && i < targets.size(); ++i) {
        CardView& card = *cardViews[i];
        auto& transform = Engine::Transform::Of(card.Owner());
        // Detached first, so that the re-parenting below rebuilds the hand's child order from the list.
        transform.SetParent(nullptr, true);
        Engine::Vector3 at = transform.Position();
        // The card takes its slot's depth at once, so only x and y change in flight and the cards
        // keep their final depth order all the way.
        at.z = targets[i].z;
        transform.SetPosition(at);
        card.Rotate(view.TargetRotation, hidden, time);
        MoveCard(card, targets[i], time, Engine::Ease::OutQuad);
    }
    // Each card's hand-over is its own call, claimed with the card: a card that a later motion takes
    // meanwhile is not pulled back into this hand.
    Engine::Handle<HandView> hand(&view);
    for (CardView* card : cardViews)
        AfterMove(*card, time, [card, hand] {
            // The hand or its layout may be gone when the time is up; the card then stays detached
            // where it landed.
            HandView* to = hand.Get();
            auto* layout = to ? to->Layout.Get() : nullptr;
            if (layout)
                Engine::Transform::Of(card->Owner()).SetParent(&Engine::Transform::Of(layout->Owner()), true);
        });
}

void CardAnimHelper::MoveAllHandsToHands(float time) {
    const auto* controller = GameController::Instance();
    const auto* hands = HandsProvider::Instance();
    if (!controller || !controller->Logic() || !hands) return;
    for (const HeartsLogic::Player& player : controller->Logic()->Players())
        if (HandView* hand = hands->GetHandView(player.SeatType()))
            MoveToHand(hand->GetHandCards(), *hand, time, hand->CardsHidden);
}

void CardAnimHelper::LeanLayoutOffset(CardView& card, float to, float time) {
    UiToolkit::SpriteLayoutElement* element = card.LayoutElement.Get();
    if (!element) return;
    const float from = element->Offset.y;
    // Ends only an earlier lean, not the card's flights. The start value was read from the element
    // above, so a lean that is cut short carries on from where it had got to.
    card.LayoutOffsetTween.Kill();
    Engine::Tweener* tweens = TableTweens::Get();
    Engine::GameObject* obj = &card.Owner();
    if (!tweens) {
        OnUpdateaCardLayoutOffset(to, *obj);
        return;
    }
    card.LayoutOffsetTween =
        tweens->Value(obj, from, to, time, [obj](float value) { OnUpdateaCardLayoutOffset(value, *obj); });
}

void CardAnimHelper::OnUpdateaCardLayoutOffset(float offset, Engine::GameObject& obj) {
    // The element is looked up anew at each step, so a step on an object without one does nothing.
    if (auto* element = obj.GetComponent<UiToolkit::SpriteLayoutElement>()) element->Offset = {0, offset};
}

void CardAnimHelper::MoveCard(CardView& card, Engine::Vector3 to, float time, Engine::Ease ease,
                              std::function<void()> onArrive) {
    // Comes before the tweener check, so that a jump also ends the earlier moves; one still
    // running would pull the card away from its new place.
    card.EndMoves();
    auto& transform = Engine::Transform::Of(card.Owner());
    Engine::Tweener* tweens = TableTweens::Get();
    if (!tweens) {
        transform.SetPosition(to);
        if (onArrive) onArrive();
        return;
    }
    Engine::TweenHandle move = tweens->Move(transform, to, time);
    move.SetEase(ease);
    if (onArrive) move.OnComplete(std::move(onArrive));
    card.AddMove(move);
}

void CardAnimHelper::SettleAt(CardView& card, Engine::Transform& anchor, bool keepDepth) {
    auto& transform = Engine::Transform::Of(card.Owner());
    transform.SetParent(&anchor, true);
    // Read after the re-parenting, so it is the depth relative to the anchor: a card at depth -0.3
    // under an unscaled, unturned anchor at 0.2 keeps -0.5. Without keepDepth, cards settled on
    // one anchor share the same depth.
    const float z = keepDepth ? transform.LocalPosition().z : 0;
    transform.SetLocalPosition({0, 0, z});
}

void CardAnimHelper::AfterMove(CardView& card, float time, std::function<void()> call) {
    Engine::Tweener* tweens = TableTweens::Get();
    if (!tweens) {
        call();
        return;
    }
    // Joins the card's moves, so the EndMoves of a later MoveCard cancels the call together with
    // the flight.
    card.AddMove(tweens->DelayedCall(&card, time, std::move(call)));
}

void CardAnimHelper::MovePlate(IPlayerBadge& plate, Engine::Ui::Vec2 to, float time) {
    Engine::Ui::RectTransform* body = plate.BackgroundRect();
    if (!body) return;
    Engine::Tweener* tweens = TableTweens::Get();
    if (!tweens) {
        body->SetAnchoredPosition(to);
        return;
    }
    tweens->Kill(*body);
    tweens->MoveAnchored(*body, to, time);
}

}  // namespace Hearts
