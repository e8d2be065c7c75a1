#pragma once
// A seat's name plate as the game view drives it; the plate itself, a component, lives with the screens.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Vec2.h"
#include "rules/PlayerSeatType.h"

namespace Engine::Ui {
class RectTransform;
}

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
    // The plate's body, which the round-end display slides aside and the next deal brings back to (0, 0);
    // none for a plate without one.
    virtual Engine::Ui::RectTransform* BackgroundRect() const = 0;
    // Where the body rests while the round's taken cards are shown.
    virtual Engine::Ui::Vec2 OffsetToShowCollection() const = 0;

    // The plates among these components, of the present layout: the landscape ones when the screen is
    // wider than tall, else the portrait ones.
    static std::vector<IPlayerBadge*> OfLayout(const std::vector<Engine::Handle<Engine::Component>>& portrait,
                                               const std::vector<Engine::Handle<Engine::Component>>& landscape);
};

}  // namespace Hearts
