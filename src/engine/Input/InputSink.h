#pragma once
// Receives what a back end's window reports: the pointer (mouse or finger) in target pixels, top-left
// origin, the back key (Escape on the desktop) and the window's app events (minimized, restored, focus,
// close).

#include "engine/Math/Vector2.h"
#include "engine/World.h"

namespace Engine {

class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void PointerPressed(Vector2 screenPixel) = 0;
    virtual void PointerMoved(Vector2 screenPixel) = 0;
    virtual void PointerReleased(Vector2 screenPixel) = 0;
    virtual void BackKeyPressed() = 0;
    virtual void AppEventReported(AppEvent event) = 0;
};

}  // namespace Engine
