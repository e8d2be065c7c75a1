#pragma once
// Flies the card a seat has just played from its hand to the seat's spot on the table. A computer seat's
// card tilts and turns face up on the way; the human's remaining cards are grayed and sink back, as it is
// no longer their turn. The queen of spades, and the jack of diamonds when that rule is on, are
// announced with their own sound and a longer pause on the table.
#include "engine/Handle.h"
#include "engine/Tween/Ease.h"
#include "engine/World/Transform.h"
#include "game/Animation/GameAnim.h"

namespace HeartsLogic {
class Player;
}

namespace Hearts {

class CardView;

class CardAnimPlayCard : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimPlayCard")
public:
    float RotationTime = 0, MotionTime = 0, NormalCardsDelay = 0, SpecialCardsDelay = 0;
    float SlowRotationTime = 0, SlowMotionTime = 0, SlowNormalCardsDelay = 0, SlowSpecialCardsDelay = 0;
    // Not scaled.
    float ReturnSelectedCardTime = 0;
    // Set by the game view right before the run; cleared at its end.
    const HeartsLogic::Player* WhoPlayed = nullptr;
    float TimeTillCardRotates = 1;
    float AngleYRotation = 0, AngleZRotation = 0;
    Engine::Ease easeType = Engine::Ease::OutQuad;

    float CurrentMotionTime() const { return currentMotionTime; }
    float CurrentNormalCardsDelay() const { return currentNormalCardsDelay; }
    float CurrentSpecialCardsDelay() const { return currentSpecialCardsDelay; }

protected:
    void OnScaleTime() override;
    void OnStartAnimation() override;

private:
    // On the seat's spot: the card's own sound and pause, then done.
    void Arrive(CardView& card, Engine::Handle<Engine::Transform> spot, bool jackRule);

    float currentRotationTime = 0, currentMotionTime = 0, currentNormalCardsDelay = 0,
          currentSpecialCardsDelay = 0;
};

}  // namespace Hearts
