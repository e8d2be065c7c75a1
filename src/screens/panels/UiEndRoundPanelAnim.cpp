/*
 * Plays the entrance and exit of the round results. ShowAnimation hides the row details and
 * buttons, then fades and slides the panel in; when the slide ends it starts the PopIn routine and
 * runs the caller's callback. HideAnimation reverses the slide and deactivates Content at its end.
 * Both directions rely on the resting position that Awake reads from the panel.
 */
#include "screens/panels/UiEndRoundPanelAnim.h"

#include "engine/Routine.h"
#include "engine/Tween/Tweener.h"
#include "engine/Wait.h"
#include "engine/World.h"
#include "game/Animation/TableTweens.h"
#include "ui_toolkit/Audio/AudioManager.h"

namespace Hearts {

namespace {

Engine::Ui::RectTransform* RectOf(Engine::GameObject* object) {
    return object ? object->GetComponent<Engine::Ui::RectTransform>() : nullptr;
}

}  // namespace

void UiEndRoundPanelAnim::Awake() {
    // Must be read before the first slide moves the panel, since it is the target of every
    // entrance and the start of every exit.
    if (auto* panel = Panel.Get()) AnchoredPosition = panel->AnchoredPosition();
}

// ShowAnimation shrinks the buttons to zero and only PopIn brings them back, so an entrance cut
// short would leave them invisible without this reset.
void UiEndRoundPanelAnim::OnDisable() {
    for (auto* button : {removeAdsButton.Get(), ContinueButton.Get()})
        if (auto* rect = RectOf(button)) {
            button->SetActive(true);
            rect->SetLocalScale({1, 1});
        }
}

void UiEndRoundPanelAnim::ShowAnimation(std::function<void()> callback) {
    if (auto* content = Content.Get()) content->SetActive(true);
    if (auto* group = ContentCanvas.Get()) group->SetAlpha(0);
    if (auto* rows = PlayersRowsEndElements.Get()) rows->SetStateOfElements(false);
    for (auto* button : {removeAdsButton.Get(), ContinueButton.Get()})
        if (auto* rect = RectOf(button)) rect->SetLocalScale({0, 0});
    auto* tweens = TableTweens::Instance();
    auto* panel = Panel.Get();
    if (tweens) {
        auto& tweener = tweens->Tweens();
        if (auto* group = ContentCanvas.Get()) {
            // Ends a fade still running from an earlier show or hide, so two tweens do not drive
            // the same alpha.
            tweener.Kill(*group);
            tweener.Alpha(*group, 1, AppearTime).SetDelay(Delay);
        }
        if (panel) {
            tweener.Kill(*panel);
            panel->SetAnchoredPosition({0, panel->Width()});
            tweener.MoveAnchored(*panel, AnchoredPosition, AppearTime)
                .SetDelay(Delay)
                .OnComplete([this, callback = std::move(callback)] {
                    // The callback runs as soon as the slide is over, 0.65 seconds in by default
                    // (0.3 delay plus 0.35 slide), while the rows have yet to pop.
                    StartRoutine(PopIn());
                    if (callback) callback();
                });
        }
    }
    if (auto* audio = UiToolkit::AudioManager::Instance()) audio->Play(UiToolkit::AudioTag::RoundEnd);
}

void UiEndRoundPanelAnim::Pop(Engine::GameObject& object) {
    auto* rect = RectOf(&object);
    auto* tweens = TableTweens::Instance();
    if (!rect || !tweens) return;
    rect->SetLocalScale({InitialScale, InitialScale});
    tweens->Tweens().Scale(*rect, {1, 1}, ScaleTime);
}

// With four objects and the default times, the rows pop at 0.3, 0.45, 0.6 and 0.75 seconds, the
// buttons start at 1.1 and the routine ends at 1.25.
Engine::Routine UiEndRoundPanelAnim::PopIn() {
    co_await Engine::Wait::Seconds(Delay);
    for (auto& object : ScaleInOrder)
        if (auto* rect = RectOf(object.Get())) rect->SetLocalScale({InitialScale, InitialScale});
    for (auto& object : ScaleInOrder) {
        if (auto* target = object.Get()) {
            Pop(*target);
            // Reveals the row details 0.2 seconds after a pop starts, just after its 0.15 second
            // scaling. The first call does the revealing; those from later rows set the same state
            // again.
            GetWorld().InvokeAfter(
                0.2, [rows = PlayersRowsEndElements] {
                    if (auto* elements = rows.Get()) elements->SetStateOfElements(true);
                },
                Engine::TimeBase::Scaled, &Owner());
        }
        co_await Engine::Wait::Seconds(ScaleTime);
    }
    co_await Engine::Wait::Seconds(ContinueButtonDelay);
    if (auto* button = removeAdsButton.Get()) Pop(*button);
    if (auto* button = ContinueButton.Get()) Pop(*button);
    co_await Engine::Wait::Seconds(ScaleTime);
}

void UiEndRoundPanelAnim::HideAnimation() {
    auto* tweens = TableTweens::Instance();
    auto* panel = Panel.Get();
    if (!tweens || !panel) {
        if (auto* content = Content.Get()) content->SetActive(false);
        return;
    }
    auto& tweener = tweens->Tweens();
    if (auto* group = ContentCanvas.Get()) {
        tweener.Kill(*group);
        group->SetAlpha(1);
        tweener.Alpha(*group, 0, AppearTime);
    }
    tweener.Kill(*panel);
    // An exit that interrupts the entrance starts from the resting place, not from wherever the
    // slide had got to.
    panel->SetAnchoredPosition(AnchoredPosition);
    tweener.MoveAnchored(*panel, {0, panel->Width()}, AppearTime).OnComplete([this] {
        if (auto* content = Content.Get()) content->SetActive(false);
    });
}

}  // namespace Hearts
