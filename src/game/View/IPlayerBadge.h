#pragma once
// A seat's name plate as the game view drives it; the plate itself, a component, lives with the screens.
#include "rules/PlayerSeatType.h"

namespace Hearts {

class IPlayerBadge {
public:
    virtual ~IPlayerBadge() = default;
    virtual HeartsLogic::PlayerSeatType Seat() const = 0;
    // The round points and badge icons as the running game has them, without animation.
    virtual void UpdateScoreAndBadges() = 0;
    virtual void PlayHeartsAnim() = 0;
    virtual void ActivateBadge(HeartsLogic::BadgeType badge) = 0;
    virtual void DeactivateBadge(HeartsLogic::BadgeType badge) = 0;
};

}  // namespace Hearts
