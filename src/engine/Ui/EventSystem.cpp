/*
 * Decides at press time who owns a pointer gesture, and keeps that choice in pressed_ and toWorld_
 * until the release. Moves and the release follow those flags rather than a new decision, so a
 * gesture begun on the UI stays in gesture_ and one begun elsewhere is forwarded through
 * World2d(). The raycast gathers hits from the world's graphics and sorts them, and presses,
 * drags, the wheel and the world's blocker all ask it. Text and editing keys take a separate path,
 * through the selected object.
 */
#include "engine/Ui/EventSystem.h"

#include <algorithm>

#include "engine/Guard.h"
#include "engine/Gui/GuiInput.h"
#include "engine/Input/InputSystem.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/DrawOrder.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/InputField.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/World.h"

namespace Engine::Ui {

EventSystem* EventSystem::Find(const World& world) {
    return world.FindObjectOfType<EventSystem>();
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector2 screenPixel) const {
    std::vector<std::pair<DrawOrder, Graphic*>> hits;
    for (Graphic* graphic : GetWorld().FindObjectsOfType<Graphic>()) {
        if (!graphic->Enabled() || !graphic->RaycastTarget()) continue;
        const Canvas* canvas = graphic->GetCanvas();
        if (!canvas || !canvas->Enabled() || !canvas->RaycasterEnabled() ||
            !canvas->RootCanvas().RaycasterEnabled())
            continue;
        if (!CanvasGroup::BlocksRaycastsAt(graphic->Owner())) continue;
        // Flips y to the canvas's bottom-left origin: on a screen 600 high, pixel y 100 becomes
        // 500.
        const Vec2 screen{screenPixel.x, canvas->ScreenSize().y - screenPixel.y};
        if (!graphic->Raycast(screen)) continue;
        hits.emplace_back(DrawOrder::Of(graphic->Owner(), *canvas), graphic);
    }
    // The comparison is reversed, so the greatest draw order comes first and RaycastUi can take
    // the front; equal orders keep the order they were found in.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const auto& a, const auto& b) { return b.first < a.first; });
    std::vector<Graphic*> result;
    for (auto& hit : hits) result.push_back(hit.second);
    return result;
}

GameObject* EventSystem::RaycastUi(Vector2 screenPixel) const {
    const auto hits = RaycastAll(screenPixel);
    return hits.empty() ? nullptr : &hits.front()->Owner();
}

// Installs the blocker once per input system: blocked_ remembers which one has it, so a different
// system found later gets its own. The callback holds a handle, so it reports no block once this
// component is gone. Returns null when the world has no input system.
InputSink* EventSystem::World2d() {
    InputSystem* input = InputSystem::Find(GetWorld());
    if (input && blocked_.Get() != input) {
        input->SetBlocker([self = Handle<EventSystem>(this)](Vector2 screenPixel) {
            return self && self->RaycastUi(screenPixel) != nullptr;
        });
        blocked_ = input;
    }
    return input;
}

void EventSystem::Aim(Vector2 screenPixel) {
    // Needs the old position, so it comes before the overwrite: from (10, 10) to (13, 14) the
    // delta is (3, 4).
    gesture_.data.delta = screenPixel - gesture_.data.position;
    gesture_.data.position = screenPixel;
    gesture_.data.hit = RaycastUi(screenPixel);
}

void EventSystem::PointerPressed(Vector2 screenPixel) {
    if (pressed_) PointerReleased(gesture_.data.position);  // a lost release: finish the old press first
    // The immediate-mode GUI is drawn over everything: what it covers is its press alone.
    if (auto* gui = Gui::GuiInput::Find(GetWorld()); gui && gui->TakeIfCovered(screenPixel)) return;
    // Set only after the immediate-mode GUI has declined the press. A press it took leaves this
    // false, so its moves merely record the position and its release returns early.
    pressed_ = true;
    GameObject* hit = RaycastUi(screenPixel);
    toWorld_ = hit == nullptr;
    if (toWorld_) {
        selected_ = nullptr;
        gesture_.data.position = screenPixel;
        if (InputSink* world = World2d()) world->PointerPressed(screenPixel);
        return;
    }
    // Starts from fresh data so that nothing of the previous gesture carries over into this press.
    gesture_.data = PointerEventData{};
    gesture_.data.position = gesture_.data.pressPosition = screenPixel;
    gesture_.data.hit = hit;
    // Selection follows the press: an input field when one was pressed, else nothing.
    GameObject* field = hit;
    while (field && !field->GetComponent<InputField>()) field = field->Parent();
    selected_ = field;
    gesture_.Press();
}

void EventSystem::PointerMoved(Vector2 screenPixel) {
    if (pressed_ && toWorld_) {
        if (InputSink* world = World2d()) world->PointerMoved(screenPixel);
        gesture_.data.position = screenPixel;
        return;
    }
    if (!pressed_) {
        // Without a press the position is still kept, because WheelScrolled raycasts from it.
        gesture_.data.position = screenPixel;
        return;
    }
    Aim(screenPixel);
    gesture_.Move(dragThreshold_);
}

void EventSystem::PointerReleased(Vector2 screenPixel) {
    if (!pressed_) return;
    // Cleared before any handler runs, so code called during the release sees no press in
    // progress.
    pressed_ = false;
    if (toWorld_) {
        toWorld_ = false;
        gesture_.data.position = screenPixel;
        if (InputSink* world = World2d()) world->PointerReleased(screenPixel);
        return;
    }
    Aim(screenPixel);
    gesture_.Release();
}

void EventSystem::BackKeyPressed() {
    if (InputSink* world = World2d()) world->BackKeyPressed();
}

void EventSystem::AppEventReported(AppEvent event) {
    if (InputSink* world = World2d())
        world->AppEventReported(event);
    else
        GetWorld().PostAppEvent(event);
}

// The selection itself stays when its field is inactive, disabled or not interactable; the field
// just receives no text until it is usable again.
InputField* EventSystem::SelectedField() const {
    GameObject* selected = selected_.Get();
    if (!selected || !selected->ActiveInHierarchy()) return nullptr;
    auto* field = selected->GetComponent<InputField>();
    return field && field->Enabled() && field->IsInteractable() ? field : nullptr;
}

bool EventSystem::WantsText() const {
    return SelectedField() != nullptr;
}

void EventSystem::TextEntered(std::string_view utf8) {
    if (InputField* field = SelectedField()) field->Type(utf8);
}

void EventSystem::EditKeyPressed(EditKey key) {
    if (InputField* field = SelectedField()) field->Edit(key);
}

void EventSystem::WheelScrolled(float notches) {
    // A UI drag in progress keeps the wheel out; a press that went to the world does not.
    if (notches == 0 || (pressed_ && !toWorld_ && gesture_.data.dragging)) return;
    // Climbs from the topmost hit, passing over disabled scroll views to reach an enabled one
    // further out.
    for (GameObject* object = RaycastUi(gesture_.data.position); object; object = object->Parent())
        if (auto* scroll = object->GetComponent<ScrollRect>(); scroll && scroll->Enabled()) {
            scroll->Scroll(notches);
            return;
        }
}

}  // namespace Engine::Ui
