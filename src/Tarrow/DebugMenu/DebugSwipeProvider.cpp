#include "Tarrow/DebugMenu/DebugSwipeProvider.h"

#include "engine/Ui/EventSystem.h"
#include "engine/World.h"

namespace Tarrow::DebugMenu {

Event<SwipeDirection>& DebugSwipeProvider::Swipe() {
    static Event<SwipeDirection> swipe;
    return swipe;
}

void DebugSwipeProvider::Update() {
    // Finding the event system walks the components: only while the overlay shows.
    const auto* events = Engine::Ui::EventSystem::Find(GetWorld());
    const bool down = events && events->IsPointerDown();
    const double now = GetWorld().GetTime().UnscaledTime();
    if (down && !touching_) touchStart_ = now;
    if (!down && touching_) lastTouch_ = now - touchStart_;
    touching_ = down;
}

}  // namespace Tarrow::DebugMenu
