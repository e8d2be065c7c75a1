/*
 * Sorts one SDL event by its type and passes it straight on as calls to the sink, keeping nothing
 * between events. Key presses go through DeliverKey, which may press the Keyboard as well, and
 * window events through DeliverWindow, the one branch that can return true. Text comes in two
 * ways, from SDL's text input events and from Paste, and both end in TextEntered. Event types with
 * no case return false and leave the sink untouched.
 */
#include "engine/Render/SdlEventDelivery.h"

#include <SDL.h>

#include <memory>
#include <optional>
#include <string_view>

#include "engine/Input/InputSink.h"
#include "engine/Input/Keyboard.h"

namespace Engine {

namespace {

std::optional<EditKey> EditKeyOf(SDL_Keycode key) {
    switch (key) {
        case SDLK_BACKSPACE: return EditKey::Backspace;
        case SDLK_DELETE: return EditKey::Delete;
        case SDLK_LEFT: return EditKey::Left;
        case SDLK_RIGHT: return EditKey::Right;
        case SDLK_HOME: return EditKey::Home;
        case SDLK_END: return EditKey::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return EditKey::Enter;
        default: return std::nullopt;
    }
}

// A field holds one line: what is pasted ends at the first line break.
void Paste(InputSink& sink) {
    if (SDL_HasClipboardText() != SDL_TRUE) return;
    // SDL hands over a buffer that the caller must release with SDL_free, so the deleter covers
    // each return below.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    if (!text) return;
    std::string_view line(text.get());
    // With no line break the search gives npos and substr keeps the whole text. "ab\r\ncd" becomes
    // "ab"; text that starts with a break becomes empty and is not sent.
    line = line.substr(0, line.find_first_of("\r\n"));
    if (!line.empty()) sink.TextEntered(line);
}

void DeliverKey(const SDL_KeyboardEvent& key, InputSink& sink, Keyboard* keyboard) {
    // SDL's keycode for a printable key is its unshifted ASCII character, so the cast gives 'a'
    // even with Shift held. The range 33 to 126 leaves out Space, Enter, Escape, Backspace and
    // Delete (127). This runs before the shortcuts, so Ctrl+V also presses 'v'.
    if (keyboard && !key.repeat && key.keysym.sym > SDLK_SPACE && key.keysym.sym < 127)
        keyboard->Press(static_cast<char>(key.keysym.sym));
    if (key.keysym.sym == SDLK_ESCAPE) {
        if (!key.repeat) sink.BackKeyPressed();
        return;
    }
    // A repeat returns here too, so holding Ctrl+V pastes once.
    if (key.keysym.sym == SDLK_v && (key.keysym.mod & KMOD_CTRL) != 0) {
        if (!key.repeat) Paste(sink);
        return;
    }
    // Held down, an editing key repeats as it does in any text field.
    if (const auto edit = EditKeyOf(key.keysym.sym)) sink.EditKeyPressed(*edit);
}

bool DeliverWindow(const SDL_WindowEvent& window, InputSink& sink) {
    switch (window.event) {
        case SDL_WINDOWEVENT_MINIMIZED: sink.AppEventReported(AppEvent::Minimized); return false;
        case SDL_WINDOWEVENT_RESTORED: sink.AppEventReported(AppEvent::Restored); return true;
        case SDL_WINDOWEVENT_FOCUS_LOST: sink.AppEventReported(AppEvent::FocusLost); return false;
        case SDL_WINDOWEVENT_FOCUS_GAINED: sink.AppEventReported(AppEvent::FocusGained); return false;
        // These tell the sink nothing; they only report that the picture must be drawn again.
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_SHOWN: return true;
        default: return false;
    }
}

}  // namespace

bool SdlEventDelivery::Deliver(const SDL_Event& event, InputSink& sink, Keyboard* keyboard) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                sink.PointerPressed({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            return false;
        case SDL_MOUSEMOTION:
            sink.PointerMoved({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            return false;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                sink.PointerReleased({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            return false;
        case SDL_MOUSEWHEEL: {
            // preciseY keeps the fractions of a notch that touchpads send. A flipped device
            // reports the opposite sign, so -1.5 is passed on as 1.5.
            const float notches = event.wheel.preciseY;
            sink.WheelScrolled(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -notches : notches);
            return false;
        }
        case SDL_KEYDOWN: DeliverKey(event.key, sink, keyboard); return false;
        case SDL_TEXTINPUT: sink.TextEntered(event.text.text); return false;
        case SDL_WINDOWEVENT: return DeliverWindow(event.window, sink);
        case SDL_QUIT: sink.AppEventReported(AppEvent::CloseRequested); return false;
        default: return false;
    }
}

}  // namespace Engine
