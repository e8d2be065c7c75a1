/*
 * Turns a stored launch count and a stored total of played seconds into analytics events. Start
 * hooks Launch to the config-ready event, while Update gathers frame time and passes whole steps
 * to SetPlayedTime, which reports when the minute changes. Launch and SetPlayedTime both change
 * the shared record before they look for a live manager, so counting goes on when there is nothing
 * to send to. InjectDependencies has to come before Start, which without a config service counts
 * no launch.
 */
#include "PlaytimeTracker.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Tarrow/Logging/Debug.h"
#include "Tarrow/Modules/Analytics/Analytics.h"
#include "Tarrow/Modules/Analytics/AnalyticsConstants.h"
#include "Tarrow/Modules/Analytics/AnalyticsData.h"
#include "Tarrow/Modules/Analytics/Manager.h"
#include "Tarrow/Modules/RemoteConfigSystem/IRemoteConfigSystem.h"
#include "Tarrow/Native/Native.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace Tarrow::AnalyticsSystem {

const StepIdLong& PlaytimeTracker::EventAppSession() {
    // Only an exact match sends: launch 10 gives qv_app_session_10, launch 11 gives nothing.
    static const StepIdLong family(Group, "qv_app_session_{0}",
                                   {1, 2, 3, 4, 5, 10, 20, 30, 50, 100, 200, 300, 400, 500, 1000, 2000, 5000, 10000});
    return family;
}

const StepIdLong& PlaytimeTracker::EventPlayedMinutes() {
    static const StepIdLong family(Group, "qv_played_{0}_minutes", {1, 2, 3, 4, 5, 10, 30});
    return family;
}

const StepIdLong& PlaytimeTracker::EventPlayedHours() {
    static const StepIdLong family(Group, "qv_played_{0}_hours", {1, 2, 3, 4, 5, 10, 30, 50, 100, 500, 1000, 5000});
    return family;
}

void PlaytimeTracker::InjectDependencies(Manager* manager,
                                         Modules::RemoteConfigSystem::IRemoteConfigSystem* remoteConfigSystem) {
    manager_ = manager;
    remoteConfigSystem_ = remoteConfigSystem;
}

// Compares addresses without following the stored pointer; callers take null as nothing to send to
// and stop there.
Manager* PlaytimeTracker::LiveManager() const {
    // The facade's Dispose drops the manager before this object is gone.
    return manager_ && manager_ == Analytics::GetManager() ? manager_ : nullptr;
}

void PlaytimeTracker::Start() {
    Data& data = Data::Get();
    if (data.FirstLaunch) {
        data.FirstLaunch = false;
        Data::Save();
        // With a stored total under 60 s this sends nothing, because the old and the new value
        // both fall in minute 0.
        SetPlayedTime(0);
    }
    if (!remoteConfigSystem_) return;
    // Kept for the process; it does nothing once this object is gone.
    remoteConfigSystem_->OnConfigReady().Subscribe(Delegate<void()>(
        [self = Engine::Handle<PlaytimeTracker>(this)] {
            if (PlaytimeTracker* tracker = self.Get()) tracker->Launch();
        },
        "PlaytimeTracker.Launch"));
    // A fetch finished before this start raises no further config-ready event in this run.
    if (remoteConfigSystem_->InitialFetchDone()) Launch();
}

void PlaytimeTracker::Launch() {
    Data& data = Data::Get();
    // Saturated at the stored field's limit.
    if (data.LaunchNumber < std::numeric_limits<std::int32_t>::max()) ++data.LaunchNumber;
    Data::Save();
    Manager* manager = LiveManager();
    if (!manager) return;
    const auto reachability = Native::Device().Reachability;
    using Platform::NetworkReachability;
    const char* internet = reachability == NetworkReachability::ReachableViaLocalAreaNetwork     ? "wifi"
                           : reachability == NetworkReachability::ReachableViaCarrierDataNetwork ? "mobile"
                                                                                                 : "offline";
    manager->SendEvent(Group, "qv_app_launch",
                       {Parameter("internet", internet), Parameter("number", std::int64_t{data.LaunchNumber})});
    // Repeats the same facts as events without parameters, the value being part of the name:
    // launch 10 on Wi-Fi adds qv_app_launch_internet_wifi and qv_app_session_10.
    if (Config::SendDuplicatedSingleEvents) {
        manager->SendEvent(Group, std::string("qv_app_launch_internet_") + internet, {});
        EventAppSession().TrySend(*manager, data.LaunchNumber);
    }
}

void PlaytimeTracker::Update() {
    if (!GetWorld().HasFocus()) return;
    // A long frame, such as the first one after a stall, counts for at most 1 s of play.
    const float delta =
        std::min(static_cast<float>(GetWorld().GetTime().UnscaledDeltaTime()), limitDeltaTime);
    playtimeInSeconds_ += delta;
    // The sum is at most 5 before a frame and at most 6 after it, so one subtraction is enough:
    // 5.4 books 5 s and carries 0.4 s over.
    if (playtimeInSeconds_ > playtimeSendIntervalInSeconds) {
        playtimeInSeconds_ -= playtimeSendIntervalInSeconds;
        SetPlayedTime(Data::Get().PlayedSeconds + static_cast<std::int64_t>(playtimeSendIntervalInSeconds));
    }
}

void PlaytimeTracker::SetPlayedTime(std::int64_t seconds) {
    Data& data = Data::Get();
    const std::int64_t old = data.PlayedSeconds;
    data.PlayedSeconds = seconds;
    const std::int64_t minutes = seconds / 60;
    // Going from 55 to 60 s passes from minute 0 to minute 1 and reports; from 60 to 65 s only the
    // record in memory changes.
    if (old / 60 == minutes) return;
    Debug::LogFormat("Send {0} minutes. Time {1}", minutes, static_cast<float>(GetWorld().GetTime().UnscaledTime()));
    Data::Save();
    Manager* manager = LiveManager();
    if (!manager) return;
    manager->SetUserProperty("qv_played_minutes", std::to_string(minutes));
    if (Config::SendDuplicatedSingleEvents) {
        EventPlayedMinutes().TrySend(*manager, minutes);
        // This point is reached on every minute change, so without the hour check the one-hour
        // milestone sent at 3600 s would go out again at 3660 s.
        if (old / 3600 != seconds / 3600) EventPlayedHours().TrySend(*manager, seconds / 3600);
    }
}

// Writes the seconds booked since the last minute change; time still in playtimeInSeconds_, at
// most 5 s, is not part of the record.
void PlaytimeTracker::OnApplicationQuit() {
    Data::Save();
}

}  // namespace Tarrow::AnalyticsSystem
