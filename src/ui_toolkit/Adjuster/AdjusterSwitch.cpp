/*
 * Joins a switch to the current game event bus, takes it off again, and does the counted runs
 * behind Start and Update.
 */
#include "ui_toolkit/Adjuster/AdjusterSwitch.h"

#include "ui_toolkit/Services/IGameEventBus.h"

namespace UiToolkit {

void AdjusterSwitch::OnDestroy() {
    if (IGameEventBus* bus = IGameEventBus::Current()) bus->Unsubscribe(*this);
}

void AdjusterSwitch::SubscribeToBus() {
    if (IGameEventBus* bus = IGameEventBus::Current()) bus->Subscribe(*this);
}

void AdjusterSwitch::RunCounted() {
    // Only these runs raise the count, so updates from events or ForceUpdateData still go through
    // after the single run.
    if (updateOnlyOnce && updateCount_ > 0) return;
    UpdateData();
    ++updateCount_;
}

}  // namespace UiToolkit
