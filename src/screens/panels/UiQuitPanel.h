#pragma once
// The bottom of the back-key stack: a back key with nothing else open asks whether to leave. Yes sends
// the task to the background on Android (on the desktop stand-in the program then ends) and quits
// elsewhere.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"
#include "engine/Ui/Button.h"
#include "screens/panels/UiBottomSlidingPopup.h"

namespace Hearts {

class UiQuitPanel : public Engine::Component, public UiToolkit::IEscButtonHandler {
    ENGINE_TYPE_NAME("Hearts.UiQuitPanel")
public:
    Engine::Handle<UiBottomSlidingPopup> SlidingPopup;
    Engine::Handle<Engine::Ui::Button> ButtonYes;
    Engine::Handle<Engine::Ui::Button> ButtonNo;

    void Show();
    void Hide();
    void OnEscButtonPressed() override { Show(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnYes();
};

}  // namespace Hearts
