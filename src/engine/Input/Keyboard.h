#pragma once
// Which keys went down in the current frame. The window presses a key when its key-down arrives (at the
// frame's event step); a reader asks in the same frame. Keys are the printable ASCII characters, letters
// in lower case.

#include <array>
#include <cstdint>

namespace Engine {

class Time;

class Keyboard {
public:
    explicit Keyboard(const Time& time) : time_(time) { downFrame_.fill(-1); }

    void Press(char key);
    bool GetKeyDown(char key) const;
    // Some key went down in this frame.
    bool AnyKeyDown() const;

private:
    static int Slot(char key);

    const Time& time_;
    std::array<std::int64_t, 128> downFrame_{};
};

}  // namespace Engine
