#include "game/Animation/CardAnimLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/Handle.h"
#include "engine/World.h"
#include "game/CardViewRegistry.h"
#include "game/GameController.h"
#include "game/View/CardDrawing.h"
#include "game/View/CardMover.h"
#include "game/View/HandView.h"

namespace Hearts {

namespace {

bool SamePlace(const CardPose& a, const CardPose& b) {
    const auto d = a.Position - b.Position;
    return std::abs(d.x) + std::abs(d.y) < 1e-4f && std::abs(a.Angle - b.Angle) < 0.01f &&
           std::abs(a.Scale - b.Scale) < 1e-4f && a.Hidden == b.Hidden;
}

}  // namespace

void CardAnimLayout::OnScaleTime() {
    time = Pick(Times.Time, Times.SlowTime);
    stagger = Pick(Times.Stagger, Times.SlowStagger);
    delay = Pick(Times.Delay, Times.SlowDelay);
    hold = Pick(Times.Hold, Times.SlowHold);
    gather = Pick(Times.Gather, Times.SlowGather);
}

void CardAnimLayout::OnStartAnimation() {
    auto* registry = CardViewRegistry::Instance();
    if (!registry) {
        FinishAnimationIn(0);
        return;
    }
    if (!GatherFirst) {
        FinishAnimationIn(MoveAll(delay) + hold);
        return;
    }
    CardPose deck;
    deck.Hidden = true;
    if (const HandView* south = Hands[0]) deck.Scale = south->Metrics.BaseScale * 0.85f;
    int i = 0;
    for (CardView* view : registry->GetAll()) {
        CardDrawing::Of(*view);
        deck.Position = {0.004f * static_cast<float>(i), 0.3f + 0.004f * static_cast<float>(i), -0.001f * i};
        deck.Order = i++;
        CardMover::Of(*view).MoveTo(deck, gather);
    }
    Engine::Handle<Engine::Component> self(this);
    const int thisRun = run;
    GetWorld().InvokeAfter(gather, [self, this, thisRun] {
        if (!self.Get() || run != thisRun) return;
        FinishAnimationIn(MoveAll(0) + hold);
    });
}

float CardAnimLayout::MoveAll(float wait) {
    auto* registry = CardViewRegistry::Instance();
    auto* controller = GameController::Instance();
    if (!registry || !controller || !controller->Logic()) return 0;
    float last = 0;
    int moved = 0;
    for (const TableLayout::Place& place : TableLayout::Arrange(*controller->Logic(), Hands, ShowPoints)) {
        CardView& view = registry->Get(place.Card);
        CardDrawing::Of(view);
        CardMover& mover = CardMover::Of(view);
        if (SamePlace(mover.Target(), place.Pose) && !mover.IsMoving()) {
            mover.Place(place.Pose);  // flags and draw order only
            continue;
        }
        const float start = wait + stagger * static_cast<float>(moved++);
        mover.MoveTo(place.Pose, time, start);
        last = std::max(last, start + time);
    }
    return last;
}

}  // namespace Hearts
