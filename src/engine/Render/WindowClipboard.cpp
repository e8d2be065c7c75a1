/*
 * Passes text to and from the desktop clipboard through SDL, logging a failed write.
 */
#include "engine/Render/WindowClipboard.h"

#include <SDL.h>

#include <string>

#include "platform/LogSink.h"

namespace Engine {

void WindowClipboard::SetText(std::string_view text) {
    // A string_view need not end in a null, which SDL requires, hence the copy.
    if (SDL_SetClipboardText(std::string(text).c_str()) != 0)
        Platform::LogSink::Instance().Error(std::string("Clipboard: ") + SDL_GetError());
}

std::string WindowClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

}  // namespace Engine
