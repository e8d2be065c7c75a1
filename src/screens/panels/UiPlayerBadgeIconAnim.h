#pragma once
// A badge icon's pop: it shrinks from a large scale to its own while it fades in.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Tween/Ease.h"
#include "engine/Ui/RectTransform.h"

namespace Hearts {

class UiPlayerBadgeIconAnim : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.UiPlayerBadgeIconAnim")
public:
    Engine::Handle<Engine::Ui::RectTransform> Icon;
    float InitialScale = 4;
    float AnimTime = 0.5f;
    Engine::Ease AplhaEase = Engine::Ease::OutQuad;
    // Set (from a debug tool, say): the next frame plays the pop once and clears it.
    bool Test = false;

    void Play();

protected:
    void Update() override;
};

}  // namespace Hearts
