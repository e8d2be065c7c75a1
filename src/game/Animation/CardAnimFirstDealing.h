#pragma once
// A plain deal: every hand flies into place from wherever its cards lie.
#include "game/Animation/GameAnim.h"

namespace Hearts {

class CardAnimFirstDealing : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimFirstDealing")
public:
    float MotionTime = 0, SlowMotionTime = 0;
    bool Test = false;

protected:
    void OnScaleTime() override { currentMotionTime = Pick(MotionTime, SlowMotionTime); }
    void OnStartAnimation() override;
    void Update() override;

private:
    float currentMotionTime = 0;
};

}  // namespace Hearts
