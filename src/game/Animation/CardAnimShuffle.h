#pragma once
// The deal: all 52 cards gather face down into one deck at the shuffle point, the deck rests, then each
// seat's new hand flies into place; the human's cards can be tapped once it is over.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math/Vector3.h"
#include "engine/World/Transform.h"
#include "game/Animation/GameAnim.h"

namespace Hearts {

class IPlayerBadge;

class CardAnimShuffle : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimShuffle")
public:
    float MotionBeginTime = 0, MotionShuffleTime = 0, MotionFinishTime = 0;
    float SlowMotionBeginTime = 0, SlowMotionShuffleTime = 0, SlowMotionFinishTime = 0;
    // The seats' name plates of each layout (components that are an IPlayerBadge); the gather takes back
    // the shift that the round-end display gave their bodies.
    std::vector<Engine::Handle<Engine::Component>> PortraitBadges;
    std::vector<Engine::Handle<Engine::Component>> LandscapetBadges;
    Engine::Handle<Engine::Transform> ShufflePosition;
    Engine::Vector3 StepInDeck;
    bool Test = false;

    // The plates of the present layout: the landscape ones when the screen is wider than tall.
    std::vector<IPlayerBadge*> Badges() const;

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
