#pragma once
// The mini store's pop-in: the containers grow, then the icons one after another; closing shrinks the
// containers and leaves the icons as they are. The scene may override the timings.

#include "Tarrow/Modules/CrossPromotion/Ui/IconPanelTweens.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Tween/Ease.h"
#include "engine/Ui/RectTransform.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore {

class UiMiniStoreIconsPanelFactory;

class UiMiniStoreIconsPanelAnimations : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesMiniStore.UiMiniStoreIconsPanelAnimations")
public:
    // With the expand method the first row holds this many; the rest wait for the expansion.
    static constexpr int ExpandRowIcons = 9;

    float delayOpen = 0.4f;
    float delayBetweenIcons = 0.15f;
    float timeScaleOpen = 0.4f;
    float timeScaleClose = 0.4f;
    Engine::Ease easeOpen = Engine::Ease::OutBack;
    Engine::Ease easeClose = Engine::Ease::InBack;
    Engine::Handle<Engine::Ui::RectTransform> container, content, contentLandscape, contentPortrait;
    Engine::Handle<Engine::GameObject> background;
    bool useExpandMethod = false;
    IconPanelTweens::Source tweens;

    void Open(bool isIgnoreTimeScale);
    void OpenImmediately();
    void Close(bool isIgnoreTimeScale);
    void CloseImmediately();
    // x counts from 1.
    void OpenButtonsFromXandAbove(int x);
    void CloseButtonsFromXandAbove(int x);
    void SetBackground(bool shown);

    UiMiniStoreIconsPanelFactory* PanelFactory() const;

protected:
    void Awake() override;

private:
    template <class F>
    void ForContainers(F&& f) {
        for (auto* handle : {&container, &content, &contentLandscape, &contentPortrait}) f(handle->Get());
    }

    Engine::Handle<UiMiniStoreIconsPanelFactory> panelFactory_;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesMiniStore
