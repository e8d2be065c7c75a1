#pragma once
// The current UTC time from a time server, asked once per run and on every return to the app, and then
// carried on by the device clock. Until a service has answered in this run, callers use the device clock.
// A round in which every asked service failed is followed by a pause (1 s, doubling up to 60 s) so a
// failing server is not asked every frame; while the device is offline it looks again every frame.
// An answer is trusted over the device clock but not blindly: within a run one that runs ahead of the
// last accepted answer by more than the time elapsed since (plus a tolerance) is refused, and the time
// handed out never falls below the latest instant already handed out, which is kept across runs.
#include <string>

#include "Tarrow/Framework/PersistentSingletonComponent.h"
#include "Tarrow/Time/IOnlineTime.h"

namespace Engine {
class Routine;
}  // namespace Engine

namespace Tarrow::Modules::OnlineTime {

class OnlineTime : public PersistentSingletonComponent<OnlineTime>, public IOnlineTime {
    ENGINE_TYPE_NAME("Tarrow.Modules.OnlineTime.OnlineTime")
public:
    static constexpr double kFirstRetryPauseSeconds = 1;
    static constexpr double kLongestRetryPauseSeconds = 60;
    // Slack for the network delay and the server's own clock steps.
    static constexpr double kToleranceSeconds = 300;
    static constexpr const char* FloorKey = "online-time-floor";

    DateTime NowUtc() const override;
    bool IsAvailable() const override { return isAvailable_; }
    ServiceList Services() const override { return services_; }
    void SetServices(ServiceList services) { services_ = std::move(services); }
    void FetchTime() override;

    bool IsFetching() const { return _isFetching; }

protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

private:
    // Why an answer cannot be used; empty when it can.
    std::string Refusal(const DateTime& answer) const;
    void Accept(const DateTime& answer);
    void SaveFloor() const;
    Engine::Routine FetchUntilSuccessAsync();
    Engine::Routine FetchFromServiceAsync(std::shared_ptr<OnlineTimeService> service);

    bool isAvailable_ = false;
    ServiceList services_;
    DateTime _originTime;
    DateTime _localTime;
    size_t _fetchedCount = 0;
    bool _fetchUpdateOpen = false;
    bool _isFetching = false;
    bool roundAsked_ = false;
    // The last accepted answer and the monotonic (unscaled world) time it came at.
    bool accepted_ = false;
    DateTime acceptedAnswer_;
    double acceptedAt_ = 0;
    mutable DateTime floor_;
    bool failureLogged_ = false;
};

}  // namespace Tarrow::Modules::OnlineTime
