#pragma once
// Receives what a back end's window reports: the pointer (mouse or finger) in target pixels, top-left
// origin, the back key (Escape on the desktop) and the window's app events (minimized, restored, focus,
// close); a sink with text fields also takes typed text (UTF-8), the editing keys and the mouse wheel,
// which others ignore.

#include <string_view>

#include "engine/Input/EditKey.h"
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
    virtual void TextEntered(std::string_view /*utf8*/) {}
    virtual void EditKeyPressed(EditKey /*key*/) {}
    // Wheel notches, positive up (away from the user), at the pointer's last position.
    virtual void WheelScrolled(float /*notches*/) {}
    // Whether a text field has the focus, so that the window starts its text input.
    virtual bool WantsText() const { return false; }
};

}  // namespace Engine
