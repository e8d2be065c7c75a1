#pragma once
// The three-card exchange: every hand is laid out anew with what it received; the human's received cards
// come in lifted, stay so for a moment and then sink into the hand.
#include <optional>
#include <vector>

#include "game/Animation/GameAnim.h"
#include "rules/PassCardInfo.h"

namespace Hearts {

class CardAnimPass : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimPass")
public:
    float MotionTime = 0, OffsetStateTime = 0, RemoveOffsetTime = 0;
    float SlowMotionTime = 0, SlowOffsetStateTime = 0, SlowRemoveOffsetTime = 0;
    float Offset = 0.3f;
    // The exchange to show, handed over right before the run and forgotten at its end.
    std::optional<std::vector<HeartsLogic::PassCardInfo>> Transations;

protected:
    void OnScaleTime() override;
    void OnStartAnimation() override;

private:
    float currentMotionTime = 0, currentOffsetStateTime = 0, currentRemoveOffsetTime = 0;
};

}  // namespace Hearts
