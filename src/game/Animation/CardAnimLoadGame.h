#pragma once
// A resumed game: every card flies from where the scene made it to its place in the saved game, the
// hands, the collected piles (face up, stacked) and the cards on the table, all at once.
#include "game/Animation/GameAnim.h"

namespace Hearts {

class CardAnimLoadGame : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimLoadGame")
public:
    float MotionTime = 0, SlowMotionTime = 0;

protected:
    void OnScaleTime() override { currentMotionTime = Pick(MotionTime, SlowMotionTime); }
    void OnStartAnimation() override;

private:
    float currentMotionTime = 0;
};

}  // namespace Hearts
