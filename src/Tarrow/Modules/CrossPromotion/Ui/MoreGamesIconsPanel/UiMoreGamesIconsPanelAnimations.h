#pragma once
// The strip's pop-in: the icons appear from the last to the first while the row scrolls from its end back
// to its start; a finger on the screen holds the scrolling where it is. The scene may override timings.

#include <vector>

#include "Tarrow/Modules/CrossPromotion/Ui/IconPanelTweens.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "engine/RoutineHandle.h"
#include "engine/Tween/Ease.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"

namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel {

class UiMoreGamesIconsPanelFactory;

class UiMoreGamesIconsPanelAnimations : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.Modules.CrossPromotion.Ui.MoreGamesIconsPanel.UiMoreGamesIconsPanelAnimations")
public:
    float delayOpen = 0.4f;
    float delayBetweenIcons = 0.15f;
    float timeScaleOpen = 0.4f;
    float timeScaleClose = 0.4f;
    Engine::Ease easeOpen = Engine::Ease::OutBack;
    Engine::Ease easeClose = Engine::Ease::InBack;
    Engine::Handle<Engine::Ui::RectTransform> content;
    // The row's horizontal position: 0 at its start, 1 at its end.
    Engine::Handle<Engine::Ui::ScrollRect> hScroll;
    bool shouldScrollBackAndforth = true;
    std::vector<Engine::Handle<Engine::Ui::Image>> toggleInteractionImages;
    IconPanelTweens::Source tweens;

    void Open(bool isIgnoreTimeScale);
    void OpenImmediately();
    void Close(bool isIgnoreTimeScale);
    void CloseImmediately();
    void ToggleInteractionOnImages(bool enabled);
    Engine::Routine ScrollBackAndForth();

    UiMoreGamesIconsPanelFactory* PanelFactory() const { return panelFactory_.Get(); }

protected:
    void Awake() override;

private:
    void SetBar(float value);
    bool Touched() const;

    Engine::Handle<UiMoreGamesIconsPanelFactory> panelFactory_;
    Engine::RoutineHandle scrolling_;
};

}  // namespace Tarrow::Modules::CrossPromotion::Ui::MoreGamesIconsPanel
