#pragma once
// The score panel's entrance and exit: a fade of the whole panel and a slide of its body from below.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/Vec2.h"
#include "engine/GameObject.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts {

class UiScorePanelAnim : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiScorePanelAnim")
public:
    Engine::Handle<Engine::GameObject> Content;
    Engine::Handle<Engine::Ui::CanvasGroup> ContentCanvasGroup;
    Engine::Handle<Engine::Ui::RectTransform> Background;
    float AppearanceTime = 0.3f;
    Engine::Ui::Vec2 AnchoredPosition;

    void ShowAnimation();
    void HideAnimation();

protected:
    void Awake() override;
};

}  // namespace Hearts
