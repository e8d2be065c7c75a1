/*
 * Scales the mini store's containers and icons between 0 and 1, each icon growing a little later
 * than the one before it. Every scale change goes through the shared tweens source, and a tween is
 * started only after its starting scale has been set. The immediate variants give the containers
 * their end scale without a tween. The icons are read from the factory's list at the moment of the
 * call, so an opening before they are built moves only the containers.
 */
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelAnimations.h"

#include <algorithm>

#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreAppIconButton.h"
#include "Tarrow/Modules/CrossPromotion/Ui/MoreGamesMiniStore/UiMiniStoreIconsPanelFactory.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

namespace {

Engine::Ui::RectTransform* RectOf(UiMiniStoreAppIconButton* icon) {
    return icon ? icon->GetComponent<Engine::Ui::RectTransform>() : nullptr;
}

}  // namespace

void UiMiniStoreIconsPanelAnimations::Awake() {
    panelFactory_ = GetComponent<UiMiniStoreIconsPanelFactory>();
}

UiMiniStoreIconsPanelFactory* UiMiniStoreIconsPanelAnimations::PanelFactory() const {
    return panelFactory_.Get();
}

void UiMiniStoreIconsPanelAnimations::Open(bool isIgnoreTimeScale) {
    auto* factory = PanelFactory();
    ForContainers([this](Engine::Ui::RectTransform* rect) { IconPanelTweens::SetScale(tweens, rect, 0); });
    if (factory)
        for (auto& icon : factory->Buttons()) IconPanelTweens::SetScale(tweens, RectOf(icon.Get()), 0);
    const IconPanelTweens::Timing grow{timeScaleOpen, easeOpen, 0, isIgnoreTimeScale};
    ForContainers([&](Engine::Ui::RectTransform* rect) { IconPanelTweens::Scale(tweens, rect, 1, grow); });
    if (factory) {
        int index = 0;
        for (auto& icon : factory->Buttons()) {
            // With the default timings the first icon starts after 0.4 seconds, just as the
            // containers finish growing, and the third after 0.4 + 2 * 0.15 = 0.7.
            const double delay = delayOpen + index * static_cast<double>(delayBetweenIcons);
            // With the expand method the icons from index 9 on stay at scale 0 until
            // OpenButtonsFromXandAbove grows them.
            if (!useExpandMethod || index < ExpandRowIcons)
                IconPanelTweens::Scale(tweens, RectOf(icon.Get()), 1,
                                       {timeScaleOpen, easeOpen, delay, isIgnoreTimeScale});
            ++index;
        }
    }
    SetBackground(true);
}

void UiMiniStoreIconsPanelAnimations::OpenImmediately() {
    ForContainers([this](Engine::Ui::RectTransform* rect) { IconPanelTweens::SetScale(tweens, rect, 1); });
    SetBackground(true);
}

void UiMiniStoreIconsPanelAnimations::Close(bool isIgnoreTimeScale) {
    const IconPanelTweens::Timing shrink{timeScaleClose, easeClose, 0, isIgnoreTimeScale};
    ForContainers([&](Engine::Ui::RectTransform* rect) {
        if (!rect) return;
        // The shrink starts from the scale the container has now, so a close during the opening
        // doesn't jump to full size first.
        IconPanelTweens::SetScale(tweens, rect, rect->LocalScale().x);
        IconPanelTweens::Scale(tweens, rect, 0, shrink);
    });
    SetBackground(false);
}

void UiMiniStoreIconsPanelAnimations::CloseImmediately() {
    ForContainers([this](Engine::Ui::RectTransform* rect) { IconPanelTweens::SetScale(tweens, rect, 0); });
    SetBackground(false);
}

void UiMiniStoreIconsPanelAnimations::OpenButtonsFromXandAbove(int x) {
    auto* factory = PanelFactory();
    if (!factory) return;
    const auto& buttons = factory->Buttons();
    // Turns the position counted from 1 into an index, with anything below 1 taken as the first
    // icon: 10 gives index 9, 0 gives index 0. The delays count from this index, so the first icon
    // to appear starts at once.
    const size_t first = static_cast<size_t>(std::max(1, x) - 1);
    for (size_t i = first; i < buttons.size(); ++i) {
        auto* rect = RectOf(buttons[i].Get());
        IconPanelTweens::SetScale(tweens, rect, 0);
        IconPanelTweens::Scale(tweens, rect, 1,
                               {timeScaleOpen, easeOpen, static_cast<double>(i - first) * delayBetweenIcons, true});
    }
}

void UiMiniStoreIconsPanelAnimations::CloseButtonsFromXandAbove(int x) {
    auto* factory = PanelFactory();
    if (!factory) return;
    const auto& buttons = factory->Buttons();
    for (size_t i = static_cast<size_t>(std::max(1, x) - 1); i < buttons.size(); ++i)
        IconPanelTweens::SetScale(tweens, RectOf(buttons[i].Get()), 0);
}

void UiMiniStoreIconsPanelAnimations::SetBackground(bool shown) {
    if (auto* object = background.Get()) object->SetActive(shown);
}

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
