#pragma once
// Lifts the cards the human has chosen (three to pass, or the card to play) and lowers the others.
#include "game/Animation/GameAnim.h"

namespace Hearts {

class CardAnimUpdateSelectedCards : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimUpdateSelectedCards")
public:
    float MotionTime = 0.5f;
    float SlowMotionTime = 0.5f;
    float Offset = 0.3f;

protected:
    void OnScaleTime() override { currentMotionTime = Pick(MotionTime, SlowMotionTime); }
    void OnStartAnimation() override;

private:
    float currentMotionTime = 0;
};

}  // namespace Hearts
