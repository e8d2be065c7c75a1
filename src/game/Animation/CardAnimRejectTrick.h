#pragma once
// Shows an undo: a taken-back finished trick comes from the winner's pile back onto the table and rests,
// then each taken-back trick's cards return to the hands seat by seat, the last player first. The tricks
// are shown one after another in the order the rules engine lists them.
#include <vector>

#include "game/Animation/GameAnim.h"
#include "rules/RejectTrickInfo.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Hearts {

class CardAnimRejectTrick : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimRejectTrick")
public:
    float CardMotionTime = 0, DelayOnTable = 0, CardRotationTime = 0;
    float SlowCardMotionTime = 0, SlowDelayOnTable = 0, SlowCardRotationTime = 0;
    // Set by the game view when the undo is reported.
    std::optional<std::vector<HeartsLogic::RejectTrickInfo>> RejectedTricks;

    // From the leader on, one seat per played card, each the next to the left; then reversed.
    static std::vector<HeartsLogic::PlayerSeatType> GetReversedOrder(
        HeartsLogic::PlayerSeatType leader, const HeartsLogic::SeatMap<HeartsLogic::Card>& playedCards);

    float CurrentCardMotionTime() const { return currentCardMotionTime; }
    float CurrentDelayOnTable() const { return currentDelayOnTable; }

protected:
    void OnScaleTime() override;
    void OnStartAnimation() override;

private:
    Engine::Routine MoveTricks(std::vector<HeartsLogic::RejectTrickInfo> tricks);
    Engine::Routine MoveTrick(HeartsLogic::RejectTrickInfo trick);

    float currentCardMotionTime = 0, currentDelayOnTable = 0, currentCardRotationTime = 0;
};

}  // namespace Hearts
