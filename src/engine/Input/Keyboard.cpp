/*
 * Keeps the frame number of the last press for each ASCII key, so queries compare it with the
 * current frame and nothing is cleared between frames.
 */
#include "engine/Input/Keyboard.h"

#include "engine/Time.h"

namespace Engine {

int Keyboard::Slot(char key) {
    if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
    // Unsigned, so that bytes above 127 give -1 instead of a negative index.
    const int slot = static_cast<unsigned char>(key);
    return slot < 128 ? slot : -1;
}

void Keyboard::Press(char key) {
    if (const int slot = Slot(key); slot >= 0) downFrame_[slot] = time_.FrameCount();
}

bool Keyboard::GetKeyDown(char key) const {
    const int slot = Slot(key);
    return slot >= 0 && downFrame_[slot] == time_.FrameCount();
}

bool Keyboard::AnyKeyDown() const {
    for (const std::int64_t frame : downFrame_)
        if (frame == time_.FrameCount()) return true;
    return false;
}

}  // namespace Engine
