#pragma once
// The pointer over the UI and the world, as one component the back end feeds (InputSink). A press first
// raycasts the UI: graphics with raycast target on, on canvases whose raycaster is on, not under a canvas
// group that lets presses through; overlay canvases over camera canvases, then by sorting order, later
// siblings over earlier ones. Any UI hit takes the press, with or without a handler, so the UI blocks what
// lies beneath; a press that hits no UI goes to the world's input system and its colliders, which then
// gets that press's moves and release too. The event system is that input system's blocker, so a world
// drag released over the UI drops on nothing. UI presses are routed the way the input system routes world
// presses (see InputSystem.h), with the same handler interfaces.
//
// Pointer positions arrive in target pixels from the top-left; canvases work from the bottom-left.

#include <optional>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Input/InputSink.h"
#include "engine/Input/PointerGesture.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Ui/Vec2.h"

namespace Engine::Ui {

class Graphic;
class InputField;

class EventSystem final : public Component, public InputSink {
    ENGINE_TYPE_NAME("Engine.Ui.EventSystem")

public:
    static EventSystem* Find(const World& world);

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The UI graphics under a target pixel (top-left origin), topmost first.
    std::vector<Graphic*> RaycastAll(Vector2 screenPixel) const;
    GameObject* RaycastUi(Vector2 screenPixel) const;

    void PointerPressed(Vector2 screenPixel) override;
    void PointerMoved(Vector2 screenPixel) override;
    void PointerReleased(Vector2 screenPixel) override;
    void BackKeyPressed() override;
    void AppEventReported(AppEvent event) override;

    bool IsPointerDown() const { return pressed_; }
    int TouchCount() const { return pressed_ ? 1 : 0; }
    // The press in progress went to the world.
    bool PressWentToWorld() const { return toWorld_; }

    // The selected element (an input field takes keyboard text while selected).
    GameObject* CurrentSelected() const { return selected_.Get(); }
    void SetSelected(GameObject* object) { selected_ = object; }
    // Keyboard text (SDL text input) and the editing keys, for the selected input field.
    void TextEntered(std::string_view utf8) override;
    void EditKeyPressed(EditKey key) override;
    // The innermost scroll view under the pointer moves by the notches.
    void WheelScrolled(float notches) override;
    // An input field that can take text is selected and shown.
    bool WantsText() const override;

private:
    void Aim(Vector2 screenPixel);
    InputSink* World2d();
    InputField* SelectedField() const;

    float dragThreshold_ = 10;
    bool pressed_ = false;
    bool toWorld_ = false;
    PointerGesture gesture_;
    Handle<GameObject> selected_;
    Handle<Component> blocked_;  // the input system this one blocks
};

}  // namespace Engine::Ui
