#pragma once
// Lays the whole table out anew from the running game: hands through their layouts, the trick on its
// spots, collected cards on their piles or, with `ShowPoints`, the point cards lifted in the hands. It
// stands in for the play, collect, undo and round-end animations, each with its own times.
#include <string>

#include "game/Animation/GameAnim.h"

namespace Hearts {

class CardAnimLayout : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimLayout")
public:
    struct Timing {
        float Time = 0.3f, SlowTime = 0.6f;
        float Delay = 0, SlowDelay = 0;  // before the cards move
        float Hold = 0, SlowHold = 0;    // after they have arrived
    };

    std::string Name = "CardAnimLayout";
    Timing Times;
    bool ShowPoints = false;

    std::string_view TaskTypeName() const override { return Name; }

protected:
    void OnScaleTime() override;
    void OnStartAnimation() override;

private:
    void MoveAll();

    float time = 0, delay = 0, hold = 0;
};

}  // namespace Hearts
