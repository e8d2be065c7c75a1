#pragma once
// Flies one card view to a pose: position, angle and size ease out, and a change of side turns the card
// over about its vertical axis, swapping the image at mid-turn. A new motion ends the running one where
// it is, so two animations never fight over a card and a late end never snaps the card back.
#include "engine/Component.h"
#include "game/View/CardPose.h"

namespace Hearts {

class CardView;

class CardMover : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.CardMover")
public:
    static CardMover& Of(CardView& view);

    // delay and time in seconds of the table's time; 0 time places the card at once (after the delay).
    void MoveTo(const CardPose& pose, float time, float delay = 0);
    // Puts the card at the pose at once, ending any motion.
    void Place(const CardPose& pose);
    bool IsMoving() const { return moving; }
    const CardPose& Target() const { return to; }
    // The pose the card shows now.
    const CardPose& Current() const { return now; }

protected:
    void Update() override;

private:
    void Apply(float flipDegrees);

    CardPose from;
    CardPose to;
    CardPose now;
    float elapsed = 0;
    float duration = 0;
    float wait = 0;
    bool moving = false;
};

}  // namespace Hearts
