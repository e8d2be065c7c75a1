/*
 * Plays the burst for changed round points on the tween engine that TableTweens shares out. Awake
 * prepares, for each flying heart, its image and an action that switches it off again, in two
 * lists that run parallel to FlyingHearts. Play writes the points first, so they show even without
 * a tween engine, then restarts the heart and centre animations from their start state.
 */
#include "screens/panels/UiPlayerBadgeHeartAnim.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/GameObject.h"
#include "engine/Tween/Tweener.h"
#include "game/Animation/TableTweens.h"

namespace Hearts {

void UiPlayerBadgeHeartAnim::Awake() {
    for (auto& heart : FlyingHearts) {
        auto* rect = heart.Get();
        // A heart without a target still adds an empty entry, so index i means the same heart in
        // all three lists.
        _cachedFlyingHearts.emplace_back(rect ? rect->Owner().GetComponent<Engine::Ui::Image>() : nullptr);
        _completionActions.emplace_back([heart] {
            if (auto* object = heart.Get()) object->Owner().SetActive(false);
        });
    }
    _cachedCenterHeartCompletionAction = [] {};
}

void UiPlayerBadgeHeartAnim::Play(int points) {
    if (auto* text = Score.Get()) text->SetText(std::to_string(points));
    auto* tweens = TableTweens::Instance();
    if (!tweens) return;
    auto& tweener = tweens->Tweens();
    const size_t count = FlyingHearts.size();
    // With an empty list the loop body never runs, so the division by count below is never by
    // zero.
    for (size_t i = 0; i < count; ++i) {
        auto* heart = FlyingHearts[i].Get();
        if (!heart) continue;
        heart->Owner().SetActive(true);
        // Spreads the hearts evenly round the circle. With 8 hearts, i = 2 gives a quarter turn:
        // it starts at about (0, 90) with the default Radius, turned by 90 degrees.
        const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(count);
        // Ends a move or turn left from an earlier Play, which would otherwise pull the heart away
        // from the start position set next.
        tweener.Kill(*heart);
        heart->SetAnchoredPosition({std::cos(angle) * Radius, std::sin(angle) * Radius});
        heart->SetRotationZ(angle * 180 / std::numbers::pi_v<float>);
        tweener.MoveAnchored(*heart, {0, 0}, MotionTime);
        tweener.RotateZ(*heart, 0, MotionTime);
        // The lists are filled in Awake, so this bound keeps a heart that has no cached entry from
        // being indexed past their end.
        if (i < _cachedFlyingHearts.size())
            if (auto* image = _cachedFlyingHearts[i].Get()) {
                tweener.Kill(*image);
                image->SetColor({1, 1, 1, 0});
                // The fade lasts as long as the flight, so its completion switches the heart off
                // as it reaches the middle.
                tweener.Alpha(*image, 1, MotionTime).SetEase(Engine::Ease::OutQuad).OnComplete(_completionActions[i]);
            }
    }
    if (auto* centre = CenterHeart.Get()) {
        tweener.Kill(*centre);
        centre->SetLocalScale({1, 1});
        // With the default times the swelling starts at 0.3 s, before the hearts land at 0.45 s,
        // and ends at 0.7 s together with the fade below.
        tweener.Scale(*centre, {Scale, Scale}, ScaleTime).SetDelay(ScaleStartTime).SetEase(Engine::Ease::OutQuad);
    }
    if (auto* group = CenterHeartCanvasGroup.Get()) {
        tweener.Kill(*group);
        group->SetAlpha(1);
        tweener.Alpha(*group, 0, ScaleTime)
            .SetDelay(ScaleStartTime)
            .SetEase(Engine::Ease::OutQuad)
            .OnComplete(_cachedCenterHeartCompletionAction);
    }
}

}  // namespace Hearts
