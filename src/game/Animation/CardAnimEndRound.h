#pragma once
// The round-end display: every seat's collected point cards leave its pile and are laid out face up in
// the seat's hand area, lifted by the seat's show offset, and stay there for a while before the task
// ends. They stay until the next deal gathers them.
#include "game/Animation/GameAnim.h"

namespace Hearts {

class CardAnimEndRound : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimEndRound")
public:
    float MotionTime = 0.5f, ShowTime = 2, SlowMotionTime = 0.5f, SlowShowTime = 2;
    // For trying the display by hand: the next frame ends the running round on the spot (every hand goes
    // to its seat's pile) and runs the display outside the table queue.
    bool Test = false;

    float CurrentMotionTime() const { return currentMotionTime; }
    float CurrentShowTime() const { return currentShowTime; }

protected:
    void Update() override;
    void OnScaleTime() override;
    void OnStartAnimation() override;

private:
    float currentMotionTime = 0, currentShowTime = 0;
};

}  // namespace Hearts
