#pragma once
// Receives what a back end's window reports: the pointer (mouse or finger) in target pixels, top-left
// origin, the back key (Escape on the desktop) and a close request.

#include "engine/Math/Vector2.h"

namespace Engine {

class InputSink {
public:
    virtual ~InputSink() = default;
    virtual void PointerPressed(Vector2 screenPixel) = 0;
    virtual void PointerMoved(Vector2 screenPixel) = 0;
    virtual void PointerReleased(Vector2 screenPixel) = 0;
    virtual void BackKeyPressed() = 0;
    virtual void CloseRequested() = 0;
};

}  // namespace Engine
