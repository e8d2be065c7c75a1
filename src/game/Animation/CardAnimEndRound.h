#pragma once
// The round-end display: every seat's collected point cards leave its pile and are laid out face up in
// the seat's hand area, lifted by the seat's show offset, while the seats' name plates slide aside, and
// stay there for a while before the task ends. They stay until the next deal gathers them. A hand that lies partly off screen lifts them
// further, so that every shown card is seen whole inside the safe area.
#include <vector>

#include "engine/Handle.h"
#include "engine/Math/Vector2.h"
#include "game/Animation/GameAnim.h"

namespace Hearts {

class CardView;
class HandView;
class IPlayerBadge;

class CardAnimEndRound : public GameAnim {
    ENGINE_TYPE_NAME("Hearts.CardAnimEndRound")
public:
    float MotionTime = 0.5f, ShowTime = 2, SlowMotionTime = 0.5f, SlowShowTime = 2;
    // The seats' name plates of each layout (components that are an IPlayerBadge); their bodies slide
    // aside to make room for the shown cards.
    std::vector<Engine::Handle<Engine::Component>> PortraitBadges;
    std::vector<Engine::Handle<Engine::Component>> LandscapetBadges;
    // For trying the display by hand: the next frame ends the running round on the spot (every hand goes
    // to its seat's pile) and runs the display outside the table queue.
    bool Test = false;

    // Room kept between a lifted card and the edge of the safe area, world units.
    static constexpr float SafeAreaMargin = 0.08f;

    // The plates of the present layout: the landscape ones when the screen is wider than tall.
    std::vector<IPlayerBadge*> Badges() const;
    float CurrentMotionTime() const { return currentMotionTime; }
    float CurrentShowTime() const { return currentShowTime; }

protected:
    void Update() override;
    void OnScaleTime() override;
    void OnStartAnimation() override;

private:
    static void SetShowOffset(const std::vector<CardView*>& cards, Engine::Vector2 offset);
    // How much further along the hand's show offset its shown cards must go to lie wholly inside the
    // device's safe area; 0 when they do.
    float ShortfallToSafeArea(const std::vector<CardView*>& cards, HandView& hand) const;

    float currentMotionTime = 0, currentShowTime = 0;
};

}  // namespace Hearts
