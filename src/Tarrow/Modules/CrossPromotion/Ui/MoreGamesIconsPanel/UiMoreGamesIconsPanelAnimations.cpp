/*
 * Animates the strip through IconPanelTweens. Open zeroes the content and the icons, grows the
 * content, then each icon with its own delay, while a routine moves the scroll bar. Close shrinks
 * the content alone. Images in toggleInteractionImages take touches from the start of an opening
 * until the start of a closing.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelAnimations.h"

#include <algorithm>

#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesIconsPanel/UiMoreGamesIconsPanelFactory.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Wait.h"
#include "engine/World.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

namespace {

Engine::Ui::RectTransform* RectOf(UiMoreGamesAppIconButton* icon) {
    return icon ? icon->GetComponent<Engine::Ui::RectTransform>() : nullptr;
}

}  // namespace

void UiMoreGamesIconsPanelAnimations::Awake() {
    panelFactory_ = GetComponent<UiMoreGamesIconsPanelFactory>();
}

void UiMoreGamesIconsPanelAnimations::ToggleInteractionOnImages(bool enabled) {
    for (auto& handle : toggleInteractionImages)
        if (auto* image = handle.Get()) image->SetRaycastTarget(enabled);
}

void UiMoreGamesIconsPanelAnimations::Open(bool isIgnoreTimeScale) {
    ToggleInteractionOnImages(true);
    auto* factory = panelFactory_.Get();
    // Everything starts from 0, and SetScale also stops tweens left from an earlier opening or
    // closing, which would fight the new ones.
    IconPanelTweens::SetScale(tweens, content.Get(), 0);
    if (factory)
        for (auto& icon : factory->Buttons()) IconPanelTweens::SetScale(tweens, RectOf(icon.Get()), 0);
    IconPanelTweens::Scale(tweens, content.Get(), 1, {timeScaleOpen, easeOpen, 0, isIgnoreTimeScale});
    if (shouldScrollBackAndforth) {
        // Two routines at once would both write the bar's position.
        if (scrolling_) StopRoutine(scrolling_);
        scrolling_ = StartRoutine(ScrollBackAndForth());
    }
    if (!factory) return;
    const auto& buttons = factory->Buttons();
    // The last icon goes first. With the default timings and three icons the delays are about 0.4
    // s for the last, 0.55 s for the middle one and 0.7 s for the first.
    double delay = delayOpen;
    for (auto icon = buttons.rbegin(); icon != buttons.rend(); ++icon) {
        IconPanelTweens::Scale(tweens, RectOf(icon->Get()), 1, {timeScaleOpen, easeOpen, delay, isIgnoreTimeScale});
        delay += delayBetweenIcons;
    }
}

void UiMoreGamesIconsPanelAnimations::OpenImmediately() {
    ToggleInteractionOnImages(true);
    IconPanelTweens::SetScale(tweens, content.Get(), 1);
}

void UiMoreGamesIconsPanelAnimations::Close(bool isIgnoreTimeScale) {
    ToggleInteractionOnImages(false);
    if (auto* rect = content.Get()) {
        // Setting the scale it already has stops an unfinished opening tween, so the closing
        // starts from the current size without a jump.
        IconPanelTweens::SetScale(tweens, rect, rect->LocalScale().x);
        IconPanelTweens::Scale(tweens, rect, 0, {timeScaleClose, easeClose, 0, isIgnoreTimeScale});
    }
}

void UiMoreGamesIconsPanelAnimations::CloseImmediately() {
    ToggleInteractionOnImages(false);
    IconPanelTweens::SetScale(tweens, content.Get(), 0);
}

void UiMoreGamesIconsPanelAnimations::SetBar(float value) {
    if (auto* scroll = hScroll.Get()) scroll->SetHorizontalNormalizedPosition(value);
}

// Counts touches anywhere on the screen; without an event system there are none.
bool UiMoreGamesIconsPanelAnimations::Touched() const {
    const auto* events = Engine::Ui::EventSystem::Find(GetWorld());
    return events && events->TouchCount() > 0;
}

// Runs on unscaled time, whatever isIgnoreTimeScale the opening got.
Engine::Routine UiMoreGamesIconsPanelAnimations::ScrollBackAndForth() {
    double elapsed = 0;
    while (elapsed < delayOpen) {
        // Repeated each frame to hold the row at its end until the first icon starts to appear.
        SetBar(1);
        co_await Engine::Wait::NextFrame();
        elapsed += GetWorld().GetTime().UnscaledDeltaTime();
    }
    elapsed = 0;
    const auto* factory = panelFactory_.Get();
    // Three icons at 0.15 s give about 0.45 s. With no icons this is 0 and the loop below is
    // skipped, so the division by runTime never meets a zero.
    const double runTime = delayBetweenIcons * static_cast<double>(factory ? factory->Buttons().size() : 0);
    while (elapsed < runTime) {
        // A finger on the strip scrolls it by hand: the routine waits where it is.
        if (!Touched()) {
            SetBar(1 - static_cast<float>(std::clamp(elapsed / runTime, 0.0, 1.0)));
            elapsed += GetWorld().GetTime().UnscaledDeltaTime();
        }
        co_await Engine::Wait::NextFrame();
    }
    // Clears the handle so that the next Open doesn't stop a finished routine.
    scrolling_ = {};
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
