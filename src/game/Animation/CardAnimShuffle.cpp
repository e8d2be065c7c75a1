/*
 * Gathers all card views into one stack, lets it rest and deals them out to the hands. The steps
 * form a chain of delayed calls: OnStartAnimation leads to Deal, and Deal to Enable, which opens
 * the human's hand and ends the task. The name plates move back during the gather.
 */
#include "game/Animation/CardAnimShuffle.h"

#include "game/session/ActorControllerRegistry.h"
#include "game/Animation/CardAnimHelper.h"
#include "game/View/CardViewRegistry.h"
#include "game/session/PlayerController.h"
#include "game/View/IPlayerBadge.h"

namespace Hearts {

void CardAnimShuffle::OnScaleTime() {
    currentMotionBeginTime = Pick(MotionBeginTime, SlowMotionBeginTime);
    currentMotionShuffleTime = Pick(MotionShuffleTime, SlowMotionShuffleTime);
    currentMotionFinishTime = Pick(MotionFinishTime, SlowMotionFinishTime);
}

void CardAnimShuffle::Update() {
    if (!Test) return;
    // Cleared first, so one setting of Test gives one replay; times are picked again, so changed
    // settings take effect.
    Test = false;
    done = false;
    OnScaleTime();
    OnStartAnimation();
}

std::vector<IPlayerBadge*> CardAnimShuffle::Badges() const {
    return IPlayerBadge::OfLayout(PortraitBadges, LandscapetBadges);
}

void CardAnimShuffle::OnStartAnimation() {
    const float time = currentMotionBeginTime;
    for (IPlayerBadge* plate : Badges()) CardAnimHelper::MovePlate(*plate, {0, 0}, time);
    PlaySound(UiToolkit::AudioTag::CardMove);
    // Without a shuffle point the stack forms at the default vector.
    const Engine::Vector3 deck = ShufflePosition ? ShufflePosition->Position() : Engine::Vector3{};
    if (auto* registry = CardViewRegistry::Instance()) {
        float i = 0;
        for (CardView* view : registry->GetAll()) {
            view->ResetView();
            // Out of its hand or pile, so no layout pulls it back while the deck rests.
            Engine::Transform::Of(view->Owner()).SetParent(nullptr, true);
            view->Rotate({0, 0, 0}, true, time);
            // The stack grows by one step per card: the first lies at the deck point, the eleventh
            // ten steps further.
            CardAnimHelper::MoveCard(*view, deck + StepInDeck * i, time, Engine::Ease::OutQuad);
            ++i;
        }
    }
    // Counted from the start of the gather, so 0.5 of gathering and 1 of rest deal at 1.5.
    After(time + currentMotionShuffleTime, [this] { Deal(); });
}

void CardAnimShuffle::Deal() {
    PlaySound(UiToolkit::AudioTag::CardMove);
    CardAnimHelper::MoveAllHandsToHands(currentMotionFinishTime);
    After(currentMotionFinishTime, [this] { Enable(); });
}

void CardAnimShuffle::Enable() {
    auto* registry = ActorControllerRegistry::Instance();
    if (PlayerController* me = registry ? registry->MyPlayer() : nullptr)
        for (CardView* view : me->GetHandCardViews()) {
            // Done before the task reports its end, so the hand is ready when the queue moves on.
            view->SetSelectable(true);
            view->IsGrayed = false;
        }
    FinishAnimation();
}

}  // namespace Hearts
