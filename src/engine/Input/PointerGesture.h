#pragma once
// One pointer's press, drag and release, turned into handler calls: down, up, click, begin drag, drag, drop
// and end drag. The world's input and the UI event system each find what lies under the pointer their own
// way, then let this decide which handlers hear of it, so both follow the same rules.

#include "engine/Input/PointerEventData.h"

namespace Engine {

class PointerGesture {
public:
    PointerEventData data;

    // The caller has filled `data` for a new press (positions and hit).
    void Press();
    // The caller has aimed `data` at the new position.
    void Move(float dragThreshold);
    // The caller has aimed `data` at the release position.
    void Release();

private:
    bool eligibleForClick_ = false;
};

}  // namespace Engine
