#pragma once
// A touch swipe detector kept inert: it measures each touch's duration but never raises Swipe, and
// nothing subscribes to it.

#include "Tarrow/DebugMenu/SwipeDirection.h"
#include "Tarrow/Events/Event.h"
#include "engine/Component.h"

namespace Tarrow::DebugMenu {

class DebugSwipeProvider : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.DebugMenu.DebugSwipeProvider")

public:
    static Event<SwipeDirection>& Swipe();
    double LastTouchSeconds() const { return lastTouch_; }

protected:
    void Update() override;

private:
    bool touching_ = false;
    double touchStart_ = 0;
    double lastTouch_ = 0;
};

}  // namespace Tarrow::DebugMenu
