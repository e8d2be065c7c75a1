#pragma once
// The deal: all 52 cards gather face down into one deck at the shuffle point, the deck rests, then each
// seat's new hand flies into place; the human's cards can be tapped once it is over.
#include "engine/Handle.h"
#include "engine/Math/Vector3.h"
#include "engine/World/Transform.h"
#include "game/Animation/GameAnim.h"

namespace Hearts {

class CardAnimShuffle : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimShuffle")
public:
    float MotionBeginTime = 0, MotionShuffleTime = 0, MotionFinishTime = 0;
    float SlowMotionBeginTime = 0, SlowMotionShuffleTime = 0, SlowMotionFinishTime = 0;
    // The name plates' shift is taken back here once the plates exist; until then there are none.
    Engine::Handle<Engine::Transform> ShufflePosition;
    Engine::Vector3 StepInDeck;
    bool Test = false;

protected:
    void OnScaleTime() override;
    void OnStartAnimation() override;
    void Update() override;

private:
    void Deal();
    void Enable();

    float currentMotionBeginTime = 0, currentMotionShuffleTime = 0, currentMotionFinishTime = 0;
};

}  // namespace Hearts
