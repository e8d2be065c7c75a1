// The ad countdowns on the manual clock, one frame a second.

#include <optional>

#include "AdsFixture.h"
#include "Tarrow/Modules/Advertisement/Common/AdTimer.h"
#include "Tarrow/Utilities/DebugColorHelper.h"

using Tarrow::DebugColorHelper;
using Tarrow::Modules::Advertisement::Common::AdTimer;
using Tarrow::Modules::Advertisement::Common::TimerState;

namespace {

// Drives AdTimer countdowns with a manual clock and checks when they call back and what state they
// are left in. The table test sends scripted operations through the fixture's Run, which applies
// them between one-second frames while the recorder notes the clock at each callback. The other
// tests step frames by hand to cover refused operations, timers destroyed from inside callbacks
// and timers that restart themselves. A countdown ends on the frame after its duration has passed,
// so a 10 s timer started at 0 is expected at 11.
enum class Op { Start, Pause, Resume, Stop, TimeOut, Destroy };

// The timer's callback and Run share firedInto_ and current_. A timer under test must be built
// with Recorder() for its callbacks to show up in the result of Run.
class AdTimerTest : public AdsFixture {
protected:
    // Runs `frames` frames of 1 s; the ops at second n happen before the frame that brings the clock to
    // n + 1. Returns the clock's seconds at each callback.
    std::vector<int> Run(AdTimer& timer, const std::vector<std::pair<int, Op>>& ops, int frames) {
        std::vector<int> fired;
        firedInto_ = &fired;
        // The bound is inclusive, so operations at second `frames` are still applied although no
        // frame follows them.
        for (int frame = 0; frame <= frames; ++frame) {
            for (const auto& [at, op] : ops)
                if (at == frame) Apply(timer, op);
            // Set after the operations and before the frame. A callback made directly by an
            // operation at second 3 therefore records 3, while one made during the following frame
            // records 4.
            current_ = frame + 1;
            if (frame < frames) Frame(1);
        }
        // The vector is local to this call, so the pointer must not outlast it.
        firedInto_ = nullptr;
        return fired;
    }
    std::function<void()> Recorder() {
        return [this] {
            // Outside Run the pointer is null and the callback is dropped.
            if (firedInto_) firedInto_->push_back(current_);
        };
    }

private:
    // The results of Pause and Stop are ignored here; the refusals have their own test.
    static void Apply(AdTimer& timer, Op op) {
        switch (op) {
            case Op::Start:
                timer.Start();
                break;
            case Op::Pause:
                timer.Pause();
                break;
            case Op::Resume:
                timer.Resume();
                break;
            case Op::Stop:
                timer.Stop();
                break;
            case Op::TimeOut:
                timer.TimeOut();
                break;
            case Op::Destroy:
                timer.DestroyTimer();
                break;
        }
    }
    std::vector<int>* firedInto_ = nullptr;
    int current_ = 0;
};

}  // namespace

// Rows that end Idle expect -1 as the remaining time. A destroyed timer keeps its last reading:
// after 3 of 10 s it still says Running with 7 left.
TEST_F(AdTimerTest, SequencesOfOperationsFireOnTheFrameAfterTheDurationHasPassed) {
    struct Case {
        const char* What;
        std::vector<std::pair<int, Op>> Ops;
        double TimeScale;
        std::vector<int> Fired;  // the clock's seconds at each callback
        TimerState State;
        float Remaining;
    };
    // In the pause row 4 s are used up before the pause, so 6 s remain at second 64. They have
    // passed at 70 and the callback comes at 71. A second Start counts the full 10 s again: from
    // second 5 that gives 15, hence 16.
    const std::vector<Case> cases = {
        {"runs out", {{0, Op::Start}}, 1, {11}, TimerState::Idle, -1},
        {"real time, also at time scale 0", {{0, Op::Start}}, 0, {11}, TimerState::Idle, -1},
        {"paused after 4 s, resumed 60 s later",
         {{0, Op::Start}, {4, Op::Pause}, {64, Op::Resume}},
         1,
         {71},
         TimerState::Idle,
         -1},
        {"still paused", {{0, Op::Start}, {4, Op::Pause}}, 1, {}, TimerState::Paused, 6},
        {"restarted at 5 s", {{0, Op::Start}, {5, Op::Start}}, 1, {16}, TimerState::Idle, -1},
        {"started again after it ran out",
         {{0, Op::Start}, {12, Op::Start}},
         1,
         {11, 23},
         TimerState::Idle,
         -1},
        {"stopped", {{0, Op::Start}, {5, Op::Stop}}, 1, {}, TimerState::Idle, -1},
        {"timed out: once, and the countdown ends",
         {{0, Op::Start}, {3, Op::TimeOut}},
         1,
         {3},
         TimerState::Idle,
         -1},
        {"destroyed while running", {{0, Op::Start}, {3, Op::Destroy}}, 1, {}, TimerState::Running, 7},
        {"timed out when idle", {{2, Op::TimeOut}}, 1, {2}, TimerState::Idle, -1},
    };
    for (const auto& c : cases) {
        // Set for each row, because the row with scale 0 would otherwise carry over into the next.
        world->GetTime().SetTimeScale(c.TimeScale);
        AdTimer timer(10, Recorder(), "T");
        EXPECT_EQ(Run(timer, c.Ops, 80), c.Fired) << c.What;
        EXPECT_EQ(timer.State(), c.State) << c.What;
        EXPECT_FLOAT_EQ(timer.RemainingTimeInSeconds(), c.Remaining) << c.What;
    }
}

TEST_F(AdTimerTest, AStartedTimerRunsAtOnceAndRefusalsChangeNothing) {
    AdTimer timer(10, nullptr, "Refresh");
    // An idle timer refuses Pause and Stop, and Resume leaves it Idle.
    EXPECT_FALSE(timer.Pause());
    EXPECT_FALSE(timer.Stop());
    timer.Resume();
    EXPECT_EQ(timer.State(), TimerState::Idle);
    EXPECT_EQ(timer.ToString(), DebugColorHelper::White("Refresh is Idle"));

    timer.Start();
    EXPECT_EQ(timer.State(), TimerState::Running) << "the first step ran inside Start";
    // One frame of 4 s counts in full because the countdown already took its first step inside
    // Start, so 10 - 4 leaves 6 s.
    Frame(4);
    EXPECT_EQ(timer.ToString(), DebugColorHelper::Green("Refresh is Running: 6s"));
    EXPECT_TRUE(timer.Pause());
    EXPECT_FALSE(timer.Pause());
    EXPECT_EQ(timer.ToString(), DebugColorHelper::Yellow("Refresh is Paused: 6s"));
    EXPECT_TRUE(timer.Stop());
    EXPECT_FLOAT_EQ(timer.ElapsedTimeInSeconds(), 0);

    AdTimer placeholder(0, nullptr, "TryAgainTimer");
    EXPECT_EQ(placeholder.ToString(), DebugColorHelper::White("TryAgainTimer is Idle"));
}

// Each part runs more frames than the countdown needs, so a late callback would show up as a
// failure or as a count above 1.
TEST_F(AdTimerTest, ATimerThatGoesAwayMidFrameIsNeverReachedByItsCountdown) {
    // The first timer's callback ends the second, whose countdown steps later in the same frame.
    auto second = std::make_unique<AdTimer>(
        2, [] { ADD_FAILURE() << "a destroyed timer called back"; }, "B");
    int firstFired = 0;
    AdTimer first(
        2,
        [&] {
            // Both timers last 2 s and would end on the same third frame. A starts first and steps
            // first, so B is destroyed just before its own final step.
            ++firstFired;
            second.reset();
        },
        "A");
    first.Start();
    second->Start();
    for (int i = 0; i < 4; ++i) Frame(1);
    EXPECT_EQ(firstFired, 1);
    EXPECT_FALSE(second);

    // A timer whose callback ends the timer itself (its owner goes away).
    int selfFired = 0;
    std::unique_ptr<AdTimer> self;
    self = std::make_unique<AdTimer>(
        1,
        [&] {
            // Counting comes before the reset, so the lambda uses none of its captures once the
            // timer it was given to is gone.
            ++selfFired;
            self.reset();
        },
        "C");
    self->Start();
    for (int i = 0; i < 4; ++i) Frame(1);
    EXPECT_EQ(selfFired, 1);
    EXPECT_FALSE(self);

    // A timer ended while its countdown runs: nothing steps on afterwards.
    auto ended = std::make_unique<AdTimer>(
        5, [] { ADD_FAILURE() << "ended timer called back"; }, "D");
    ended->Start();
    Frame(1);
    ended.reset();
    // The timer would have called back on its sixth frame; one frame before the reset and eight
    // after it go well past that.
    for (int i = 0; i < 8; ++i) Frame(1);
}

// A 2 s timer needs three frames per round: two to pass the duration and one to call back.
// Restarting inside the callback at 3 begins again from zero, which gives 6 and 9. The last
// callback also restarts it, so the state ends as Running.
TEST_F(AdTimerTest, ATimerRestartedFromItsOwnCallbackCountsEachRoundAfresh) {
    std::vector<int> fired;
    int second = 0;
    std::unique_ptr<AdTimer> refresh;
    refresh = std::make_unique<AdTimer>(
        2,
        [&] {
            fired.push_back(second);
            refresh->Start();
        },
        "Refresh");
    refresh->Start();
    for (second = 1; second <= 9; ++second) Frame(1);
    EXPECT_EQ(fired, (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(refresh->State(), TimerState::Running);
}
