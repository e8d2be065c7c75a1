#pragma once
// What one SDL event means to an input sink: the left button and the finger as the pointer, Escape as the
// back key, typed text and the editing keys (Ctrl+V pastes the clipboard's first line as typed text), the
// wheel, and the window's app events. Pointer positions are those SDL reports in the renderer's logical
// (device) pixels. A printable key going down (not a repeat) is pressed on the keyboard, when one is given.

union SDL_Event;

namespace Engine {

class InputSink;
class Keyboard;

class SdlEventDelivery {
public:
    // True when the shown picture was lost with this event (uncovered, resized, restored, shown).
    static bool Deliver(const SDL_Event& event, InputSink& sink, Keyboard* keyboard = nullptr);
};

}  // namespace Engine
