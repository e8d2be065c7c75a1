#pragma once
// A popup that slides up from one screen height below its rest place over a fading backdrop, on real
// time. It lives from start-up to the end of the process and is hidden between uses; it animates on the
// scene's tweening library, and outside a game scene it takes its end state at once.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiEvent.h"

namespace Hearts {

class Popup : public Engine::Component {
    ENGINE_TYPE_NAME("Hearts.Popup")
public:
    static constexpr double AnimationTime = 0.4;

    Engine::Handle<Engine::Ui::CanvasGroup> bgGroup;
    Engine::Handle<Engine::Ui::RectTransform> movableContainer;
    Engine::Ui::UiEvent<> onShow;
    Engine::Ui::UiEvent<> onClosed;

    virtual void Initialise();
    void OnShow();
    void OnClose();
    bool IsOpen() const { return open; }

private:
    float ScreenHeight() const;

    bool open = false;
};

}  // namespace Hearts
