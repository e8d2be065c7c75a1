/*
 * Gathers unscaled frame time while the world has focus and passes it on in whole steps.
 */
#include "Tarrow/Modules/CustomEventLib/PlaytimeTracker.h"

#include <algorithm>

#include "Tarrow/Modules/CustomEventLib/CustomEventLib.h"
#include "engine/World.h"

namespace Tarrow::CustomEvents {

void PlaytimeTracker::Initialize(CustomEventLib* lib) {
    lib_ = lib;
}

void PlaytimeTracker::Update() {
    if (!GetWorld().HasFocus()) return;
    playtimeInSeconds_ += std::min(static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime()), limitDeltaTime);
    if (playtimeInSeconds_ < playtimeSendIntervalInSeconds) return;
    // Subtracting keeps the remainder: 5.3 leaves 0.3 for the next step.
    playtimeInSeconds_ -= playtimeSendIntervalInSeconds;
    // Without a lib the step is already deducted and is not booked later.
    if (lib_) lib_->IncreasePlaytime(static_cast<int>(playtimeSendIntervalInSeconds));
}

}  // namespace Tarrow::CustomEvents
