/*
 * Plays one sound, starts the flights of all hands together and ends after that same motion time.
 * A trial through Test first gathers the card views at the registry's initial position, so that
 * they have a way to fly.
 */
#include "game/Animation/CardAnimFirstDealing.h"

#include "engine/World/Transform.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/View/CardViewRegistry.h"

namespace Hearts {

void CardAnimFirstDealing::Update() {
    if (!Test) return;
    Test = false;
    if (auto* registry = CardViewRegistry::Instance())
        for (CardView* view : registry->GetAll()) {
            auto& transform = Engine::Transform::Of(view->Owner());
            transform.SetParent(nullptr, true);
            transform.SetPosition(registry->InitialPosition);
        }
    done = false;
    // Sets the motion time that the start below reads.
    OnScaleTime();
    OnStartAnimation();
}

void CardAnimFirstDealing::OnStartAnimation() {
    PlaySound(UiToolkit::AudioTag::CardMove);
    CardAnimHelper::MoveAllHandsToHands(currentMotionTime);
    FinishAnimationIn(currentMotionTime);
}

}  // namespace Hearts
