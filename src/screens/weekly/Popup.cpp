/*
 * Moves a panel and fades a backdrop between a shown and a hidden state. Initialise parks the
 * panel below the screen and closes the popup; OnShow and OnClose then switch between the states.
 * Both kill the running tweens before they start new ones, so a show can interrupt a close and the
 * reverse. The open flag changes and the events fire when the movement starts, not when it ends.
 */
#include "screens/weekly/Popup.h"

#include "engine/GameObject.h"
#include "engine/Tween/Tweener.h"
#include "engine/Ui/Canvas.h"
#include "game/Animation/TableTweens.h"

namespace Hearts {

// Without a panel or canvas the height is 0, and the hidden and rest positions coincide.
float Popup::ScreenHeight() const {
    const auto* panel = movableContainer.Get();
    const auto* canvas = panel ? panel->GetCanvas() : nullptr;
    return canvas ? canvas->RootCanvas().CanvasSize().y : 0;
}

void Popup::Initialise() {
    if (auto* panel = movableContainer.Get()) panel->SetAnchoredPosition({0, -ScreenHeight()});
    // This also raises onClosed, so a listener added before Initialise hears one close without a
    // show.
    OnClose();
}

void Popup::OnShow() {
    open = true;
    auto* panel = movableContainer.Get();
    auto* backdrop = bgGroup.Get();
    auto* tweens = TableTweens::Get();
    if (!tweens) {
        Owner().SetActive(true);
        if (panel) panel->SetAnchoredPosition({0, 0});
        if (backdrop) {
            backdrop->SetAlpha(1);
            backdrop->SetBlocksRaycasts(true);
            backdrop->SetInteractable(true);
        }
        onShow.Invoke();
        return;
    }
    if (panel) {
        // A close may still be sliding, and its completion would deactivate the object after it
        // has been shown again.
        tweens->Kill(*panel);
        panel->SetAnchoredPosition({0, -ScreenHeight()});
    }
    if (backdrop) {
        tweens->Kill(*backdrop);
        backdrop->SetAlpha(0);
    }
    // Activated after the start position and the zero alpha are set, so the previous state does
    // not flash up.
    Owner().SetActive(true);
    if (backdrop) {
        backdrop->SetBlocksRaycasts(true);
        tweens->Alpha(*backdrop, 1, AnimationTime).SetIgnoreTimeScale();
    }
    if (panel) {
        // A handle, since the group may be destroyed before the slide ends; without a backdrop it
        // is empty and the completion does nothing.
        Engine::Handle<Engine::Ui::CanvasGroup> group = backdrop;
        tweens->MoveAnchored(*panel, {0, 0}, AnimationTime).SetIgnoreTimeScale().OnComplete([group] {
            if (auto* live = group.Get()) live->SetInteractable(true);
        });
    }
    onShow.Invoke();
}

void Popup::OnClose() {
    open = false;
    auto* panel = movableContainer.Get();
    auto* backdrop = bgGroup.Get();
    auto* tweens = TableTweens::Get();
    if (!tweens) {
        if (panel) panel->SetAnchoredPosition({0, -ScreenHeight()});
        if (backdrop) {
            backdrop->SetInteractable(false);
            backdrop->SetAlpha(0);
            backdrop->SetBlocksRaycasts(false);
        }
        Owner().SetActive(false);
        onClosed.Invoke();
        return;
    }
    if (panel) {
        tweens->Kill(*panel);
        Engine::Handle<Engine::GameObject> self = &Owner();
        // The object stays active until the slide has ended, as deactivating it now would cut the
        // movement off.
        tweens->MoveAnchored(*panel, {0, -ScreenHeight()}, AnimationTime).SetIgnoreTimeScale().OnComplete([self] {
            if (auto* object = self.Get()) object->SetActive(false);
        });
    } else {
        Owner().SetActive(false);
    }
    if (backdrop) {
        tweens->Kill(*backdrop);
        // Interaction stops at once, while raycasts stay blocked until the fade is done.
        backdrop->SetInteractable(false);
        Engine::Handle<Engine::Ui::CanvasGroup> group = backdrop;
        tweens->Alpha(*backdrop, 0, AnimationTime).SetIgnoreTimeScale().OnComplete([group] {
            if (auto* live = group.Get()) live->SetBlocksRaycasts(false);
        });
    }
    onClosed.Invoke();
}

}  // namespace Hearts
