#pragma once
// Books focused play time on the engagement counters in steps of 5 s; a frame counts at most 1 s, so a
// stall does not count as play.

#include "engine/Component.h"
#include "engine/Handle.h"

namespace Tarrow::CustomEvents {

class CustomEventLib;

class PlaytimeTracker : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.CustomEvents.PlaytimeTracker")

public:
    static constexpr float playtimeSendIntervalInSeconds = 5;
    static constexpr float limitDeltaTime = 1.0f;

    void Initialize(CustomEventLib* lib);
    float PlaytimeInSeconds() const { return playtimeInSeconds_; }

protected:
    void Update() override;

private:
    Engine::Handle<CustomEventLib> lib_;
    float playtimeInSeconds_ = 0;
};

}  // namespace Tarrow::CustomEvents
