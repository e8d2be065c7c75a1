#pragma once
// Moves every card view to the place the running game gives it (TableLayout) and ends when the last
// one has arrived. Cards already in place stay; the others go one after another, `Stagger` apart, after
// `Delay`. With `GatherFirst` all cards first come together face down in the middle (the shuffle), and
// are then dealt. The deal, pass, selection, play, collection, undo, resume and round-end animations
// are this motion with their own times.
#include <string>

#include "game/Animation/GameAnim.h"
#include "game/View/TableLayout.h"

namespace Hearts {

class CardAnimLayout : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimLayout")
public:
    struct Timing {
        float Time = 0.3f, SlowTime = 0.6f;
        float Stagger = 0, SlowStagger = 0;
        float Delay = 0, SlowDelay = 0;
        float Hold = 0, SlowHold = 0;  // after the last arrival
        float Gather = 0, SlowGather = 0;
    };

    std::string Name = "CardAnimLayout";
    Timing Times;
    bool GatherFirst = false;
    bool ShowPoints = false;
    TableLayout::Hands Hands{};

    std::string_view TaskTypeName() const override { return Name; }

protected:
    void OnScaleTime() override;
    void OnStartAnimation() override;

private:
    // Starts the moves; returns when the last one ends, from now.
    float MoveAll(float delay);

    float time = 0, stagger = 0, delay = 0, hold = 0, gather = 0;
};

}  // namespace Hearts
