#pragma once
// A named countdown in real time (the engine's unscaled clock at the start of the frame), stepped once a
// frame by a routine on the main-thread dispatcher. The callback runs once per start, on the main thread,
// in the first frame after the one in which the elapsed time reached the duration. While paused the
// remaining time stands still.
//
// The routine reaches its timer only through a link that Stop, TimeOut, DestroyTimer and the timer's end
// cut, so an old countdown never calls back: not after a restart, not after the timer is gone, and not
// when the owner goes away in the middle of a frame.

#include <functional>
#include <memory>
#include <string>

#include "Tarrow/Modules/Advertisement/Common/TimerState.h"
#include "Tarrow/Threading/ThreadManager.h"

namespace Engine {
class Routine;
}

namespace Tarrow::Modules::Advertisement::Common {

class AdTimer {
public:
    AdTimer(float durationInSeconds, std::function<void()> timeoutCallback, std::string name);
    ~AdTimer();
    AdTimer(const AdTimer&) = delete;
    AdTimer& operator=(const AdTimer&) = delete;

    const std::string& Name() const { return _name; }
    float DurationInSeconds() const { return _durationInSeconds; }
    float RemainingTimeInSeconds() const { return _remainingTimeInSeconds; }
    float ElapsedTimeInSeconds() const { return _elapsedTimeInSeconds; }
    bool IsPaused() const { return _isPaused; }
    bool IsIdle() const { return _remainingTimeInSeconds < 0; }
    bool IsRunning() const { return !_isPaused && !IsIdle(); }
    TimerState State() const;

    // Restarts a running timer from the full duration.
    void Start();
    // False without a routine; otherwise the timer is idle again.
    bool Stop();
    // False when idle or already paused.
    bool Pause();
    void Resume();
    // Expires now: the countdown stops and the callback runs.
    void TimeOut();
    // Ends the timer's life: no routine, no callback; the other values stay as they are.
    void DestroyTimer();

    std::string ToString() const;

private:
    struct Link {
        AdTimer* Timer;
    };
    static Engine::Routine Countdown(std::shared_ptr<Link> link);
    static float ClockNow();
    void CutLink();
    void Expire();

    std::string _name;
    float _durationInSeconds;
    float _remainingTimeInSeconds = -1;
    float _elapsedTimeInSeconds = 0;
    bool _isPaused = false;
    std::function<void()> _callback;
    ThreadManager::Ticket _timer;
    std::shared_ptr<Link> link_;
    float _startTime = 0;
};

}  // namespace Tarrow::Modules::Advertisement::Common
