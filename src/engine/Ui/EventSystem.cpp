#include "engine/Ui/EventSystem.h"

#include <algorithm>

#include "engine/Guard.h"
#include "engine/Input/IBeginDragHandler.h"
#include "engine/Input/IDragHandler.h"
#include "engine/Input/IDropHandler.h"
#include "engine/Input/IEndDragHandler.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Input/IPointerDownHandler.h"
#include "engine/Input/IPointerUpHandler.h"
#include "engine/Input/InputSystem.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/DrawOrder.h"
#include "engine/Ui/Graphic.h"
#include "engine/Ui/InputField.h"
#include "engine/World.h"

namespace Engine::Ui {

namespace {

template <class Handler>
bool Handles(const GameObject& object) {
    for (size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& component = object.ComponentAt(i);
        if (!component.IsDestroyed() && component.Enabled() && dynamic_cast<Handler*>(&component))
            return true;
    }
    return false;
}

template <class Handler>
GameObject* HandlerOf(GameObject* object) {
    for (; object; object = object->Parent())
        if (!object->IsDestroyed() && Handles<Handler>(*object)) return object;
    return nullptr;
}

template <class Handler, class Call>
void Send(GameObject* object, const char* what, Call call) {
    if (!object || object->IsDestroyed()) return;
    for (size_t i = 0; i < object->ComponentCount(); ++i) {
        Component& component = object->ComponentAt(i);
        auto* handler = dynamic_cast<Handler*>(&component);
        if (!handler || component.IsDestroyed() || !component.Enabled()) continue;
        Guard::Run(what, object->Name(), [&] { call(*handler); });
    }
}

}  // namespace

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
        const Vec2 screen{screenPixel.x, canvas->ScreenSize().y - screenPixel.y};
        if (!graphic->Raycast(screen)) continue;
        hits.emplace_back(DrawOrder::Of(graphic->Owner(), *canvas), graphic);
    }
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
    data_.delta = screenPixel - data_.position;
    data_.position = screenPixel;
    data_.hit = RaycastUi(screenPixel);
}

void EventSystem::PointerPressed(Vector2 screenPixel) {
    if (pressed_) PointerReleased(data_.position);  // a lost release: finish the old press first
    pressed_ = true;
    GameObject* hit = RaycastUi(screenPixel);
    toWorld_ = hit == nullptr;
    if (toWorld_) {
        selected_ = nullptr;
        data_.position = screenPixel;
        if (InputSink* world = World2d()) world->PointerPressed(screenPixel);
        return;
    }
    data_ = PointerEventData{};
    data_.position = data_.pressPosition = screenPixel;
    data_.hit = hit;
    eligibleForClick_ = true;
    GameObject* target = HandlerOf<IPointerDownHandler>(hit);
    if (!target) target = HandlerOf<IPointerClickHandler>(hit);
    data_.pointerPress = target;
    // Selection follows the press: an input field when one was pressed, else nothing.
    GameObject* field = hit;
    while (field && !field->GetComponent<InputField>()) field = field->Parent();
    selected_ = field;
    Send<IPointerDownHandler>(target, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data_); });
    data_.pointerDrag = HandlerOf<IDragHandler>(hit);
    if (!data_.pointerDrag) data_.pointerDrag = HandlerOf<IBeginDragHandler>(hit);
}

void EventSystem::PointerMoved(Vector2 screenPixel) {
    if (pressed_ && toWorld_) {
        if (InputSink* world = World2d()) world->PointerMoved(screenPixel);
        data_.position = screenPixel;
        return;
    }
    if (!pressed_) {
        data_.position = screenPixel;
        return;
    }
    Aim(screenPixel);
    GameObject* dragged = data_.pointerDrag.Get();
    if (!dragged) return;
    if (!data_.dragging) {
        if ((screenPixel - data_.pressPosition).Length() < dragThreshold_) return;
        data_.dragging = true;
        Send<IBeginDragHandler>(dragged, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(data_); });
        GameObject* press = data_.pointerPress.Get();
        if (press && press != dragged) {
            Send<IPointerUpHandler>(press, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data_); });
            eligibleForClick_ = false;
            data_.pointerPress = nullptr;
        }
    }
    Send<IDragHandler>(data_.pointerDrag.Get(), "OnDrag", [&](auto& h) { h.OnDrag(data_); });
}

void EventSystem::PointerReleased(Vector2 screenPixel) {
    if (!pressed_) return;
    pressed_ = false;
    if (toWorld_) {
        toWorld_ = false;
        data_.position = screenPixel;
        if (InputSink* world = World2d()) world->PointerReleased(screenPixel);
        return;
    }
    Aim(screenPixel);
    GameObject* press = data_.pointerPress.Get();
    Send<IPointerUpHandler>(press, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data_); });
    // As in the world: a drag of the pressed object itself still clicks (handlers check `dragging`); a drag
    // taken over by another object (a scroll view under a button) does not.
    if (eligibleForClick_ && press && HandlerOf<IPointerClickHandler>(data_.hit.Get()) == press)
        Send<IPointerClickHandler>(press, "OnPointerClick", [&](auto& h) { h.OnPointerClick(data_); });
    if (data_.dragging) {
        Send<IDropHandler>(HandlerOf<IDropHandler>(data_.hit.Get()), "OnDrop",
                           [&](auto& h) { h.OnDrop(data_); });
        Send<IEndDragHandler>(data_.pointerDrag.Get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(data_); });
    }
    eligibleForClick_ = false;
    data_.dragging = false;
    data_.pointerPress = nullptr;
    data_.pointerDrag = nullptr;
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

void EventSystem::TextEntered(std::string_view utf8) {
    GameObject* selected = selected_.Get();
    if (auto* field = selected ? selected->GetComponent<InputField>() : nullptr) field->Type(utf8);
}

void EventSystem::Backspace() {
    GameObject* selected = selected_.Get();
    if (auto* field = selected ? selected->GetComponent<InputField>() : nullptr) field->Erase();
}

}  // namespace Engine::Ui
