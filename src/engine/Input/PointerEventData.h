#pragma once
// What a pointer handler is told. Positions are target pixels (top-left origin) and world points through
// the main camera.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Math/Vector2.h"
#include "engine/Math/Vector3.h"

namespace Engine {

struct PointerEventData {
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;               // since the last move
    Vector3 worldPosition;       // where the pointer ray met the hit collider, else the camera plane point
    Vector3 pressWorldPosition;  // worldPosition at the press
    bool dragging = false;       // the pointer has moved past the drag threshold since the press
    Handle<GameObject> pointerPress;  // the object that took the press
    Handle<GameObject> pointerDrag;   // the object being dragged, if any
    Handle<GameObject> hit;           // the topmost collider's object under the pointer now
};

}  // namespace Engine
