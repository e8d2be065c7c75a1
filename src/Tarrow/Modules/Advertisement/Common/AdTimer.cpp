/*
 * Runs a countdown as a main-thread routine that shares a small link with its timer. Start makes a
 * new link and a new routine; the routine moves the elapsed and remaining time, and Expire resets
 * the state before it calls back. Idle is not stored as such: it is a remaining time below zero,
 * which is why Stop and Expire write -1.
 */
#include "Tarrow/Modules/Advertisement/Common/AdTimer.h"

#include "Tarrow/Utilities/DebugColorHelper.h"
#include "Tarrow/Utilities/TextFormat.h"
#include "engine/Routine.h"
#include "engine/Wait.h"
#include "engine/World.h"

namespace Tarrow::Modules::Advertisement::Common {

AdTimer::AdTimer(float durationInSeconds, std::function<void()> timeoutCallback, std::string name)
    : _name(std::move(name)), _durationInSeconds(durationInSeconds), _callback(std::move(timeoutCallback)) {}

AdTimer::~AdTimer() {
    DestroyTimer();
}

TimerState AdTimer::State() const {
    if (IsIdle()) return TimerState::Idle;
    return _isPaused ? TimerState::Paused : TimerState::Running;
}

float AdTimer::ClockNow() {
    const Engine::World* world = Engine::World::Current();
    return world ? static_cast<float>(world->GetTime().UnscaledTime()) : 0.0f;
}

Engine::Routine AdTimer::Countdown(std::shared_ptr<Link> link) {
    AdTimer* timer = link->Timer;
    if (!timer) co_return;
    timer->_startTime = ClockNow();
    timer->_elapsedTimeInSeconds = 0;
    for (;;) {
        // Read again after each wait: the link may have been cut while the routine was suspended,
        // and a pointer kept from before could dangle.
        timer = link->Timer;
        if (!timer) co_return;
        if (timer->_elapsedTimeInSeconds >= timer->_durationInSeconds) break;
        if (!timer->_isPaused) {
            timer->_elapsedTimeInSeconds = ClockNow() - timer->_startTime;
            timer->_remainingTimeInSeconds = timer->_durationInSeconds - timer->_elapsedTimeInSeconds;
        }
        co_await Engine::Wait::NextFrame();
    }
    // The callback may end the timer and its owner; nothing here reaches either after it.
    timer->Expire();
}

void AdTimer::CutLink() {
    if (link_) link_->Timer = nullptr;
    link_.reset();
}

void AdTimer::Expire() {
    CutLink();
    _isPaused = false;
    _remainingTimeInSeconds = -1;
    _elapsedTimeInSeconds = 0;
    // Called through a copy, since the callback may destroy the timer or clear _callback while it
    // runs. The state is already reset, so the callback may also call Start without anything here
    // undoing it.
    auto callback = _callback;
    if (callback) callback();
}

void AdTimer::Start() {
    _isPaused = false;
    Stop();
    link_ = std::make_shared<Link>(Link{this});
    _timer = ThreadManager::RunOnMainThread(Countdown(link_));
}

bool AdTimer::Stop() {
    if (!_timer) return false;
    CutLink();
    ThreadManager::StopRunningOnMainThread(_timer);
    _timer.reset();
    _isPaused = false;
    _remainingTimeInSeconds = -1;
    _elapsedTimeInSeconds = 0;
    return true;
}

bool AdTimer::Pause() {
    if (_isPaused || IsIdle()) return false;
    _isPaused = true;
    return true;
}

void AdTimer::Resume() {
    if (!_isPaused) return;
    // Holds the link of this moment, so a stop or restart before the lambda runs turns the resume
    // into nothing. Until it runs the timer still reads as paused.
    ThreadManager::RunOnMainThread([link = link_] {
        AdTimer* timer = link ? link->Timer : nullptr;
        if (!timer) return;
        timer->_isPaused = false;
        // Leaves the pause out of the count: paused at 3 s elapsed and resumed at clock 20, the
        // start becomes 17, so counting goes on from 3 s.
        timer->_startTime = ClockNow() - timer->_elapsedTimeInSeconds;
    });
}

void AdTimer::TimeOut() {
    // A countdown left running would expire again and call back a second time.
    Stop();
    Expire();
}

void AdTimer::DestroyTimer() {
    CutLink();
    if (_timer) ThreadManager::StopRunningOnMainThread(_timer);
    _timer.reset();
    _callback = nullptr;
}

std::string AdTimer::ToString() const {
    const TimerState state = State();
    if (state == TimerState::Idle)
        return DebugColorHelper::White(TextFormat::Format("{0} is {1}", _name, state));
    const std::string text = TextFormat::Format("{0} is {1}: {2:0}s", _name, state, _remainingTimeInSeconds);
    return state == TimerState::Paused ? DebugColorHelper::Yellow(text) : DebugColorHelper::Green(text);
}

}  // namespace Tarrow::Modules::Advertisement::Common
