/*
 * Interpolates a card's pose on each update and writes it to the transform and the view's flags.
 * MoveTo records start, target and timing, Update advances them, and Place finishes or skips the
 * motion.
 */
#include "game/View/CardMover.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Tween/Easing.h"
#include "engine/World.h"
#include "engine/World/Transform.h"
#include "game/CardView.h"

namespace Hearts {

CardMover& CardMover::Of(CardView& view) {
    return view.Owner().GetOrAddComponent<CardMover>();
}

void CardMover::MoveTo(const CardPose& pose, float time, float delay) {
    from = now;
    // The position is taken from the transform, since a drag moves the card without updating the
    // stored pose.
    from.Position = Engine::Transform::Of(Owner()).Position();
    to = pose;
    elapsed = 0;
    duration = std::max(0.0f, time);
    wait = std::max(0.0f, delay);
    moving = true;
    // Depth order holds during the flight.
    now.Order = to.Order;
    if (auto* view = GetComponent<CardView>()) view->IsSelectable = pose.Selectable;
    // With neither delay nor time the card lands within this call, not at the next update.
    if (wait <= 0 && duration <= 0) Place(pose);
}

void CardMover::Place(const CardPose& pose) {
    from = to = now = pose;
    if (auto* view = GetComponent<CardView>()) view->IsSelectable = pose.Selectable;
    moving = false;
    elapsed = duration = wait = 0;
    Apply(0);
}

void CardMover::Update() {
    if (!moving) return;
    float dt = static_cast<float>(GetWorld().GetTime().DeltaTime());
    if (wait > 0) {
        wait -= dt;
        if (wait > 0) return;
        // Time left over from the delay goes into the motion: 0.01 s of waiting and a 0.016 s
        // frame leave 0.006 s.
        dt = -wait;
        wait = 0;
    }
    elapsed += dt;
    const float t = duration <= 0 ? 1.0f : std::min(1.0f, elapsed / duration);
    const float e = Engine::Easing::Evaluate(Engine::Ease::OutQuad, t);
    now.Position = from.Position + (to.Position - from.Position) * e;
    now.Angle = from.Angle + (to.Angle - from.Angle) * e;
    now.Scale = from.Scale + (to.Scale - from.Scale) * e;
    now.Order = to.Order;
    now.Grayed = to.Grayed;
    float flip = 0;
    if (from.Hidden != to.Hidden) {
        now.Hidden = t < 0.5f ? from.Hidden : to.Hidden;
        // The tilt rises from 0 to 90 degrees at t = 0.5 and falls back, so the side changes while
        // the card is edge-on.
        flip = 90.0f * std::sin(3.14159265f * t);
    } else {
        now.Hidden = to.Hidden;
    }
    if (t >= 1) {
        // Ends on the exact target and clears the moving flag.
        Place(to);
        return;
    }
    Apply(flip);
}

void CardMover::Apply(float flipDegrees) {
    auto& transform = Engine::Transform::Of(Owner());
    transform.SetPosition(now.Position);
    transform.SetLocalEulerAngles({0, flipDegrees, now.Angle});
    transform.SetLocalScale({now.Scale, now.Scale, 1});
    if (auto* view = GetComponent<CardView>()) {
        view->IsHidden = now.Hidden;
        view->IsGrayed = now.Grayed;
    }
}

}  // namespace Hearts
