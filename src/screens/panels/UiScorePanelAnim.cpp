/*
 * Fades the score panel and slides its background in from below and out again. Awake records the
 * background's resting position, which both directions use as their upper end, so it must run
 * before the first animation. The content object is switched on before the entrance and off only
 * after the exit.
 */
#include "screens/panels/UiScorePanelAnim.h"

#include "engine/GameObject.h"
#include "engine/Tween/Tweener.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "game/Animation/TableTweens.h"

namespace Hearts {

void UiScorePanelAnim::Awake() {
    if (auto* background = Background.Get()) AnchoredPosition = background->AnchoredPosition();
}

void UiScorePanelAnim::ShowAnimation() {
    if (auto* content = Content.Get()) content->SetActive(true);
    auto* tweens = TableTweens::Instance();
    // Without tweens the panel simply appears, with the background left where it is.
    if (!tweens) return;
    auto& tweener = tweens->Tweens();
    if (auto* group = ContentCanvasGroup.Get()) {
        tweener.Kill(*group);
        group->SetAlpha(0);
        tweener.Alpha(*group, 1, AppearanceTime);
    }
    if (auto* background = Background.Get()) {
        // Also stops an exit slide still running, whose completion would otherwise switch the
        // content off later.
        tweener.Kill(*background);
        // Starts one full height below zero: a background 600 high begins at y = -600.
        background->SetAnchoredPosition({0, -background->Height()});
        tweener.MoveAnchored(*background, AnchoredPosition, AppearanceTime);
    }
}

void UiScorePanelAnim::HideAnimation() {
    auto* tweens = TableTweens::Instance();
    if (!tweens) {
        if (auto* content = Content.Get()) content->SetActive(false);
        return;
    }
    auto& tweener = tweens->Tweens();
    if (auto* group = ContentCanvasGroup.Get()) {
        tweener.Kill(*group);
        group->SetAlpha(1);
        tweener.Alpha(*group, 0, AppearanceTime);
    }
    if (auto* background = Background.Get()) {
        tweener.Kill(*background);
        // Hiding in the middle of the entrance first jumps to the resting position, so the exit
        // covers the whole way.
        background->SetAnchoredPosition(AnchoredPosition);
        // The slide takes as long as the fade, so its completion can end both by switching the
        // content off.
        tweener.MoveAnchored(*background, {0, -background->Height()}, AppearanceTime).OnComplete([this] {
            if (auto* content = Content.Get()) content->SetActive(false);
        });
    } else if (auto* content = Content.Get()) {
        // With no background there is no slide to wait for, so the content goes off at once.
        content->SetActive(false);
    }
}

}  // namespace Hearts
