#include "engine/Input/PointerGesture.h"

#include "engine/Input/HandlerDispatch.h"
#include "engine/Input/IBeginDragHandler.h"
#include "engine/Input/IDragHandler.h"
#include "engine/Input/IDropHandler.h"
#include "engine/Input/IEndDragHandler.h"
#include "engine/Input/IPointerClickHandler.h"
#include "engine/Input/IPointerDownHandler.h"
#include "engine/Input/IPointerUpHandler.h"

namespace Engine {

using HandlerDispatch::HandlerOf;
using HandlerDispatch::Send;

void PointerGesture::Press() {
    eligibleForClick_ = true;
    GameObject* target = HandlerOf<IPointerDownHandler>(data.hit.Get());
    // Without a press handler the object that would take the click still counts as pressed.
    if (!target) target = HandlerOf<IPointerClickHandler>(data.hit.Get());
    data.pointerPress = target;
    Send<IPointerDownHandler>(target, "OnPointerDown", [&](auto& h) { h.OnPointerDown(data); });
    // The drag source is chosen at the press, from what was hit.
    data.pointerDrag = HandlerOf<IDragHandler>(data.hit.Get());
    if (!data.pointerDrag) data.pointerDrag = HandlerOf<IBeginDragHandler>(data.hit.Get());
}

void PointerGesture::Move(float dragThreshold) {
    GameObject* dragged = data.pointerDrag.Get();
    if (!dragged) return;
    if (!data.dragging) {
        if ((data.position - data.pressPosition).Length() < dragThreshold) return;
        data.dragging = true;
        Send<IBeginDragHandler>(dragged, "OnBeginDrag", [&](auto& h) { h.OnBeginDrag(data); });
        GameObject* press = data.pointerPress.Get();
        if (press && press != dragged) {
            Send<IPointerUpHandler>(press, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
            eligibleForClick_ = false;
            data.pointerPress = nullptr;
        }
    }
    Send<IDragHandler>(data.pointerDrag.Get(), "OnDrag", [&](auto& h) { h.OnDrag(data); });
}

void PointerGesture::Release() {
    GameObject* press = data.pointerPress.Get();
    Send<IPointerUpHandler>(press, "OnPointerUp", [&](auto& h) { h.OnPointerUp(data); });
    // A drag of the pressed object itself still clicks (handlers check `dragging`); a drag taken over by
    // another object (a scroll view under a button) does not.
    if (eligibleForClick_ && press && HandlerOf<IPointerClickHandler>(data.hit.Get()) == press)
        Send<IPointerClickHandler>(press, "OnPointerClick", [&](auto& h) { h.OnPointerClick(data); });
    if (data.dragging) {
        Send<IDropHandler>(HandlerOf<IDropHandler>(data.hit.Get()), "OnDrop", [&](auto& h) { h.OnDrop(data); });
        Send<IEndDragHandler>(data.pointerDrag.Get(), "OnEndDrag", [&](auto& h) { h.OnEndDrag(data); });
    }
    eligibleForClick_ = false;
    data.dragging = false;
    data.pointerPress = nullptr;
    data.pointerDrag = nullptr;
}

}  // namespace Engine
