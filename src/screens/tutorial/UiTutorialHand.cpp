/*
 * Animates the hand as a chain of one-tap sequences, each scheduling the next through Loop. The
 * playing flag and the tweens bound to the hand's transform and group are the shared state that
 * Stop clears.
 */
#include "screens/tutorial/UiTutorialHand.h"

#include "engine/GameObject.h"
#include "engine/Tween/Tweener.h"
#include "game/Animation/TableTweens.h"

namespace Hearts {

void UiTutorialHand::Awake() {
    if (auto* group = Hand.Get()) {
        handTransform = group->Owner().GetComponent<Engine::Ui::RectTransform>();
        // The resting place that every tap is measured from.
        if (auto* rect = handTransform.Get()) defaultAnchoredPosition = rect->AnchoredPosition();
    }
}

void UiTutorialHand::Play() {
    // Stop comes first to end an earlier loop; it also clears the flag that Loop checks, so the
    // flag is set after it.
    Stop();
    playing = true;
    Loop();
}

// One tap; the next starts PlayTimeout after the fade-out began.
void UiTutorialHand::Loop() {
    auto* tweens = TableTweens::Get();
    auto* rect = handTransform.Get();
    auto* group = Hand.Get();
    if (!tweens || !rect || !group || !playing) return;
    rect->SetAnchoredPosition(Down(OffsetDown));
    group->SetAlpha(0);
    tweens->Alpha(*group, 1, AppearTime);
    auto sequence = tweens->CreateSequence();
    // With the defaults the hand rises 40 in 0.5 s, then dips 20 and returns in 0.25 s each; the
    // 1.6 s pause makes a cycle of 2.6 s.
    sequence.Append(tweens->MoveAnchored(*rect, defaultAnchoredPosition, MoveTime));
    sequence.Append(tweens->MoveAnchored(*rect, Down(OffsetDown * 0.5f), MoveTime * 0.5));
    sequence.Append(tweens->MoveAnchored(*rect, defaultAnchoredPosition, MoveTime * 0.5));
    sequence.AppendCallback([this, tweens, rect, group] {
        tweens->Alpha(*group, 0, AppearTime);
        tweens->MoveAnchored(*rect, Down(OffsetDown * 0.5f), MoveTime * 0.5);
        tweens->DelayedCall(rect, PlayTimeout, [this] { Loop(); });
    });
}

void UiTutorialHand::Stop() {
    playing = false;
    auto* tweens = TableTweens::Get();
    auto* group = Hand.Get();
    if (!tweens) return;
    if (auto* rect = handTransform.Get()) tweens->Kill(*rect);
    if (group) {
        tweens->Kill(*group);
        tweens->Alpha(*group, 0, AppearTime);
    }
}

}  // namespace Hearts
