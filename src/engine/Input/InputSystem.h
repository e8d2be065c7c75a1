#pragma once
// The pointer and keys of the world, as a component on one scene object. Back ends (or tests) feed it
// through InputSink; pointer events go at once to the topmost enabled 2D collider under the pointer (the
// draw order decides), and from there to the first object up the tree with a handler for the event:
//
//   press     OnPointerDown on the hit object
//   move      past DragThreshold pixels from the press: OnBeginDrag on the first drag source from the
//             pressed hit up (a press object other than the drag source gets OnPointerUp then and no
//             click), then OnDrag on every move
//   release   OnPointerUp on the press object; OnPointerClick when released over the same object; when
//             dragging, OnDrop on the hit object under the pointer, then OnEndDrag on the drag source
//
// The back key counts for the frame in which it was reported.

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Input/InputSink.h"
#include "engine/Input/PointerEventData.h"
#include "engine/Input/PointerGesture.h"

namespace Engine {

class BoxCollider2D;

class InputSystem final : public Component, public InputSink {
    ENGINE_TYPE_NAME("Engine.InputSystem")

public:
    // The first active one in the world, else null.
    static InputSystem* Find(const World& world);

    float DragThreshold() const { return dragThreshold_; }
    void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

    // The topmost enabled collider under a target pixel (top-left origin), null when none, without a
    // main camera or where the blocker takes the pointer.
    BoxCollider2D* HitTest(Vector2 screenPixel, Vector3* worldHit = nullptr) const;
    // The UI's say over a pixel: true where one of its pointer targets lies in front of the world.
    void SetBlocker(std::function<bool(Vector2 screenPixel)> blocker) { blocker_ = std::move(blocker); }

    void PointerPressed(Vector2 screenPixel) override;
    void PointerMoved(Vector2 screenPixel) override;
    void PointerReleased(Vector2 screenPixel) override;
    void BackKeyPressed() override;
    // Passed on to the world (pause, focus, quit).
    void AppEventReported(AppEvent event) override;

    bool BackKeyDown() const;
    bool IsPointerDown() const { return pressed_; }
    int TouchCount() const { return pressed_ ? 1 : 0; }

private:
    void Aim(Vector2 screenPixel);

    std::function<bool(Vector2)> blocker_;
    float dragThreshold_ = 10;
    bool pressed_ = false;
    PointerGesture gesture_;
    std::optional<int64_t> backKeyFrame_;
};

}  // namespace Engine
