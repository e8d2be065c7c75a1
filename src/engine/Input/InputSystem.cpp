#include "engine/Input/InputSystem.h"

#include "engine/Guard.h"
#include "engine/Input/IBeginDragHandler.h"
#include "engine/Input/IDragHandler.h"
#include "engine/Input/IDropHandler.h"
#include "engine/Input/IEndDragHandler.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Input/IPointerDownHandler.h"
#include "engine/Input/IPointerUpHandler.h"
#include "engine/World.h"
#include "engine/World/BoxCollider2D.h"
#include "engine/World/Camera.h"
#include "engine/World/SortKey.h"

namespace Engine {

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

// The object itself or the first ancestor with a handler of this kind.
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

InputSystem* InputSystem::Find(const World& world) {
    return world.FindObjectOfType<InputSystem>();
}

BoxCollider2D* InputSystem::HitTest(Vector2 screenPixel, Vector3* worldHit) const {
    const Camera* camera = Camera::Main(GetWorld());
    if (!camera) return nullptr;
    bool blocked = false;
    if (blocker_) Guard::Run("Pointer blocker", Owner().Name(), [&] { blocked = blocker_(screenPixel); });
    if (blocked) return nullptr;
    const Vector3 world = camera->ScreenToWorldPoint(
        {screenPixel.x, static_cast<float>(camera->PixelHeight()) - screenPixel.y, 0});
    BoxCollider2D* best = nullptr;
    SortKey bestKey;
    size_t sequence = 0;
    for (BoxCollider2D* collider : GetWorld().FindObjectsOfType<BoxCollider2D>()) {
        ++sequence;
        if (!collider->Enabled()) continue;
        const auto hit = collider->Hit(world.XY());
        if (!hit || !camera->InDepthRange(hit->z)) continue;
        const SortKey key = SortKey::Of(collider->Owner(), sequence);
        if (!best || bestKey < key) {
            best = collider;
            bestKey = key;
            if (worldHit) *worldHit = *hit;
        }
    }
    if (!best && worldHit) *worldHit = world;
    return best;
}

void InputSystem::Aim(Vector2 screenPixel) {
    data_.delta = screenPixel - data_.position;
    data_.position = screenPixel;
    BoxCollider2D* hit = HitTest(screenPixel, &data_.worldPosition);
    data_.hit = hit ? &hit->Owner() : nullptr;
}

void InputSystem::PointerPressed(Vector2 screenPixel) {
    if (pressed_) PointerReleased(data_.position);  // a lost release: finish the old press first
    data_ = PointerEventData{};
    data_.position = screenPixel;
    Aim(screenPixel);
    data_.pressPosition = screenPixel;
    pressed_ = true;
    eligibleForClick_ = true;
    GameObject* target = HandlerOf<IPointerDownHandler>(data_.hit.Get());
    // Without a press handler the object that would take the click still counts as pressed.
    if (!target) target = HandlerOf<IPointerClickHandler>(data_.hit.Get());
    data_.pointerPress = target;
    Send<IPointerDownHandler>(target, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data_); });
    // The drag source is chosen at the press, from what was hit.
    data_.pointerDrag = HandlerOf<IDragHandler>(data_.hit.Get());
    if (!data_.pointerDrag) data_.pointerDrag = HandlerOf<IBeginDragHandler>(data_.hit.Get());
}

void InputSystem::PointerMoved(Vector2 screenPixel) {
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

void InputSystem::PointerReleased(Vector2 screenPixel) {
    if (!pressed_) return;
    Aim(screenPixel);
    pressed_ = false;
    GameObject* press = data_.pointerPress.Get();
    Send<IPointerUpHandler>(press, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data_); });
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

void InputSystem::BackKeyPressed() {
    backKeyFrame_ = GetWorld().GetTime().FrameCount();
}

bool InputSystem::BackKeyDown() const {
    return backKeyFrame_ && *backKeyFrame_ == GetWorld().GetTime().FrameCount();
}

void InputSystem::AppEventReported(AppEvent event) { GetWorld().PostAppEvent(event); }

}  // namespace Engine
