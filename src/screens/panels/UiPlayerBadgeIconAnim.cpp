/*
 * Pops a badge icon by putting it at its large, transparent start state and tweening scale and
 * alpha back to normal. Update offers the same pop through the Test flag.
 */
#include "screens/panels/UiPlayerBadgeIconAnim.h"

#include "engine/GameObject.h"
#include "engine/Tween/Tweener.h"
#include "engine/Ui/Image.h"
#include "game/Animation/TableTweens.h"

namespace Hearts {

void UiPlayerBadgeIconAnim::Update() {
    if (!Test) return;
    Test = false;
    Play();
}

void UiPlayerBadgeIconAnim::Play() {
    auto* icon = Icon.Get();
    if (!icon) return;
    auto* image = icon->Owner().GetComponent<Engine::Ui::Image>();
    icon->SetLocalScale({InitialScale, InitialScale});
    if (image) image->SetColor({1, 1, 1, 0});
    auto* tweens = TableTweens::Instance();
    // Without a tween engine nothing would bring the icon back from the start state, so it goes
    // straight to the end state.
    if (!tweens) {
        icon->SetLocalScale({1, 1});
        if (image) image->SetColor({1, 1, 1, 1});
        return;
    }
    // A pop still running from an earlier call would fight with the new one over the same scale.
    tweens->Tweens().Kill(*icon);
    tweens->Tweens().Scale(*icon, {1, 1}, AnimTime);
    if (image) {
        tweens->Tweens().Kill(*image);
        tweens->Tweens().Alpha(*image, 1, AnimTime).SetEase(AplhaEase);
    }
}

}  // namespace Hearts
