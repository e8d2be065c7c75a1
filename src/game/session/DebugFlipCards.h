#pragma once
// The testers' switch that shows the faces of hidden cards (the computer players' hands). Process-wide,
// off at start, never stored. Every set raises OnFlippedChange, also one that keeps the value.

#include "Tarrow/Events/Event.h"

namespace Hearts {

class DebugFlipCards {
public:
    static bool Flipped() { return flipped; }
    static void SetFlipped(bool value) {
        flipped = value;
        onFlippedChange.Raise();
    }
    static Tarrow::Event<>& OnFlippedChange() { return onFlippedChange; }

private:
    static inline bool flipped = false;
    static inline Tarrow::Event<> onFlippedChange;
};

}  // namespace Hearts
