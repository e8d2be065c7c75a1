#pragma once
// The tutorial spotlight: a curtain darkens the screen, a working copy of the real button sits above it
// at the button's place, the instructions fade in and a hand taps at it. Tapping the copy does what the
// button does, then the spotlight fades away. While it is up it holds the back key and does nothing with
// it: the quit question would open under its curtain.
#include <functional>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiTemplate.h"
#include "ui_toolkit/EscButton/IEscButtonHandler.h"

namespace Hearts {

class UiTutorialHand;

class UiTutorialButton : public Engine::Component, public UiToolkit::IEscButtonHandler {
    ENGINE_TYPE_NAME("Hearts.UiTutorialButton")
public:
    // A real button and how to build a copy of it.
    struct Candidate {
        Engine::Handle<Engine::GameObject> Button;
        std::optional<Engine::Ui::UiTemplate> Copy;
    };

    Engine::Handle<Engine::GameObject> Content;
    // The first one active in the scene is spotlighted.
    std::vector<Candidate> Buttons;
    Engine::Handle<Engine::Ui::CanvasGroup> Curtains;
    Engine::Handle<Engine::Ui::CanvasGroup> Instructions;
    Engine::Handle<UiTutorialHand> Hand;
    // Marks the layer the copy is drawn at, over the curtain.
    Engine::Handle<Engine::Ui::RectTransform> FocusOnButton;
    float CurtainsAppearTime = 0.15f;
    float CurtainsDisappearTime = 0.15f;
    float InstructionsAppearTime = 0.3f;

    // Without a button to copy, runs the close action at once and shows nothing.
    void Show(std::function<void()> onClose = {});
    void Hide();
    bool IsVisible() const;
    static bool IsAnyVisible(Engine::World& world);
    Engine::GameObject* CurrentCopy() const { return buttonObjCopy.Get(); }
    void OnEscButtonPressed() override {}

protected:
    void OnDestroy() override;

private:
    bool MakeCopy();
    void HoldBackKey(bool hold);

    Engine::Handle<Engine::GameObject> buttonObjCopy;
    std::function<void()> onCloseCallback;
    bool holdsBackKey_ = false;
};

}  // namespace Hearts
