#pragma once
// Counts launches and focused play time, with milestone events, in the group "auto_tracker". A launch is
// counted on every config-ready event, and at once when the first fetch was already done at start.
// Focused time is booked in steps of 5 s; the record is saved on every whole-minute change.

#include <cstdint>

#include "Tarrow/Modules/Analytics/StepIdLong.h"
#include "engine/Component.h"

namespace Tarrow::Modules::RemoteConfigSystem {
class IRemoteConfigSystem;
}

namespace Tarrow::AnalyticsSystem {

class Manager;

class PlaytimeTracker : public Engine::Component {
    ENGINE_TYPE_NAME("Tarrow.AnalyticsSystem.PlaytimeTracker")
public:
    static constexpr float playtimeSendIntervalInSeconds = 5;
    static constexpr float limitDeltaTime = 1.0f;
    static constexpr const char* Group = "auto_tracker";

    static const StepIdLong& EventAppSession();
    static const StepIdLong& EventPlayedMinutes();
    static const StepIdLong& EventPlayedHours();

    void InjectDependencies(Manager* manager, Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem);

protected:
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    void Launch();
    void SetPlayedTime(std::int64_t seconds);
    Manager* LiveManager() const;

    Manager* manager_ = nullptr;
    Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem_ = nullptr;
    float playtimeInSeconds_ = 0;
};

}  // namespace Tarrow::AnalyticsSystem
