#pragma once
// The motions that several table animations share: flying cards into the slots of a hand, sliding a
// card's lift inside its hand, one card's flight to a point, and the slide of a seat's name plate.
#include <functional>
#include <vector>

#include "engine/Math/Vector3.h"
#include "engine/Tween/Ease.h"
#include "engine/Ui/Vec2.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Hearts {

class CardView;
class HandView;
class IPlayerBadge;

class CardAnimHelper {
public:
    // Flies the cards into the slots the hand gives exactly these cards, in list order, turned to the
    // hand's rotation and shown or hidden; once there they become the hand layout's children.
    static void MoveToHand(const std::vector<CardView*>& cardViews, HandView& view, float time, bool hidden);
    // Every seat's hand cards into its hand, all at once (the computer seats' face down).
    static void MoveAllHandsToHands(float time);
    // Slides the card's layout lift (its vertical part; the horizontal one is forced to 0) to `to`.
    static void LeanLayoutOffset(CardView& card, float to, float time);
    static void OnUpdateaCardLayoutOffset(float offset, Engine::GameObject& obj);
    // Ends the card's running moves, then moves it to a world position; `onArrive` runs when it is there
    // and is dropped with the move if a later one claims the card.
    static void MoveCard(CardView& card, Engine::Vector3 to, float time, Engine::Ease ease,
                         std::function<void()> onArrive = nullptr);
    // Makes the card a child of the anchor, lying at its origin (keeping its own depth when asked).
    static void SettleAt(CardView& card, Engine::Transform& anchor, bool keepDepth = false);
    // After `time`, unless a later move claims the card first.
    static void AfterMove(CardView& card, float time, std::function<void()> call);
    // Slides the plate's body to an anchored position (linear), ending a slide of it still running.
    static void MovePlate(IPlayerBadge& plate, Engine::Ui::Vec2 to, float time);
};

}  // namespace Hearts
