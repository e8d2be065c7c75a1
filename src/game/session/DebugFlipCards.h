#pragma once
// The testers' switch that shows the faces of hidden cards (the computer players' hands). Process-wide,
// off at start, never stored.

namespace Hearts {

class DebugFlipCards {
public:
    static bool Flipped() { return flipped; }
    static void SetFlipped(bool value) { flipped = value; }

private:
    static inline bool flipped = false;
};

}  // namespace Hearts
