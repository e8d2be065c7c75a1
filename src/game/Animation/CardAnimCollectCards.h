#pragma once
// Sweeps the four cards of a finished trick, one after another, to the winner's pile. Each card spins
// and flies at a set speed, so a far pile takes longer. The run reports done a second before the slowest
// flight would land: the next table step starts over the end of the sweep.
#include <optional>

#include "engine/Handle.h"
#include "engine/World/Transform.h"
#include "game/Animation/GameAnim.h"
#include "rules/Card.h"
#include "rules/SeatMap.h"

namespace HeartsLogic {
class Player;
}

namespace Hearts {

class CardView;

class CardAnimCollectCards : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimCollectCards")
public:
    // The cards fly in this order.
    static constexpr HeartsLogic::PlayerSeatType FlightOrder[] = {
        HeartsLogic::PlayerSeatType::East, HeartsLogic::PlayerSeatType::West,
        HeartsLogic::PlayerSeatType::North, HeartsLogic::PlayerSeatType::South};
    static constexpr float SpinDegrees = -170;
    static constexpr float SpinTime = 0.3f;  // not scaled
    // How long before the slowest flight lands the run reports done.
    static constexpr float DoneBeforeLanding = 1;

    float MotionDelay = 0, MotionSpeed = 1, DelayBetweenCards = 0;
    float SlowMotionDelay = 0, SlowMotionSpeed = 1, SlowDelayBetweenCards = 0;
    // Set by the game view right before the run.
    const HeartsLogic::Player* WhoCollected = nullptr;
    std::optional<HeartsLogic::SeatMap<HeartsLogic::Card>> CollectedCards;

    float CurrentMotionDelay() const { return currentMotionDelay; }
    float CurrentMotionSpeed() const { return currentMotionSpeed; }
    float CurrentDelayBetweenCards() const { return currentDelayBetweenCards; }

protected:
    void OnScaleTime() override;
    void OnStartAnimation() override;

private:
    void Sweep();
    // One card's spin and flight to the pile.
    void Fly(CardView& card, Engine::Handle<Engine::Transform> pile, bool toSouth);

    float currentMotionDelay = 0, currentMotionSpeed = 1, currentDelayBetweenCards = 0;
    float longestFlight = 0;
};

}  // namespace Hearts
