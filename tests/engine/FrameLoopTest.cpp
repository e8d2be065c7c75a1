/*
 * Checks the order of work inside one frame, the clock values a frame produces, and how the run
 * loop paces itself. Tests either step frames by hand or call Run, which goes on until something
 * calls Quit. Hooks, probes, routines and delayed calls write to one shared journal or list, and
 * its order is compared at the end. Work has to be queued before the step or the Run that should
 * pick it up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "Probe.h"
#include "engine/Routine.h"

using Engine::Wait;
using ::testing::ElementsAre;

namespace {

using FrameLoopTest = EngineFixture;

// The wait is moved out of the parameter, which lives in the coroutine frame. The journal is held
// by reference and the text by pointer, so both must outlive the wait.
Engine::Routine NoteAfter(Wait wait, Journal& journal, const char* text) {
    co_await std::move(wait);
    journal.push_back(text);
}

TEST_F(FrameLoopTest, OneStepRunsTheFrameInItsFixedOrder) {
    World().SetHook(Engine::FrameHook::Events, [&] { journal.push_back("events hook"); });
    World().SetHook(Engine::FrameHook::Tweens, [&] { journal.push_back("tweens hook"); });
    World().SetHook(Engine::FrameHook::Render, [&] { journal.push_back("render hook"); });
    auto& first = World().CreateObject("First").AddComponent<Probe>(journal, "first");
    first.RecordUpdates = false;
    auto& doomed = World().CreateObject("Doomed").AddComponent<Probe>(journal, "doomed");
    doomed.RecordUpdates = false;
    World().AddScene("Next", [&](Engine::World&) { journal.push_back("scene built"); });
    Frame();

    first.RecordUpdates = true;
    first.OnUpdateDo = [&](Probe& self) {
        self.OnUpdateDo = nullptr;
        World().InvokeAfter(0, [&] { journal.push_back("delayed call"); });
        self.StartRoutine(NoteAfter(Wait::EndOfFrame(), journal, "end-of-frame wait"));
        // Stays out of the expected journal: loading the scene destroys this routine's host before
        // the next frame comes.
        self.StartRoutine(NoteAfter(Wait::NextFrame(), journal, "next-frame wait"));
        World().Destroy(doomed.Owner());
        World().LoadScene("Next");
        journal.push_back("update returns");
    };
    Platform::MainThreadQueue::Instance().Post([&] { journal.push_back("continuation"); });
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("events hook", "continuation", "first.Update", "update returns",
                                     "first.LateUpdate", "tweens hook", "delayed call", "end-of-frame wait",
                                     "doomed.OnDisable", "doomed.OnDestroy", "first.OnDisable",
                                     "first.OnDestroy", "scene built", "render hook"));
}

TEST_F(FrameLoopTest, TimeScaleFrameCountAndDeltas) {
    auto& time = World().GetTime();
    EXPECT_EQ(time.FrameCount(), 0);
    Frame(0.25);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.25);
    // Takes effect with the next step: 0.25 s at half speed adds 0.125 s, so scaled time is 0.25 +
    // 0.125 = 0.375 s while unscaled time reaches 0.5 s.
    time.SetTimeScale(0.5);
    Frame(0.25);
    EXPECT_DOUBLE_EQ(time.DeltaTime(), 0.125);
    EXPECT_DOUBLE_EQ(time.UnscaledDeltaTime(), 0.25);
    EXPECT_DOUBLE_EQ(time.ScaledTime(), 0.375);
    EXPECT_DOUBLE_EQ(time.UnscaledTime(), 0.5);
    EXPECT_EQ(time.FrameCount(), 2);

    Failures();
    // A negative scale is refused: the old value stays and one failure is logged.
    time.SetTimeScale(-1);
    EXPECT_EQ(time.TimeScale(), 0.5);
    EXPECT_EQ(Failures().size(), 1u);
}

TEST_F(FrameLoopTest, TenStepsOfATenthAreExactlyOneSecond) {
    Frames(10);
    // Exact equality holds because time is counted in whole nanoseconds. Adding 0.1 ten times as a
    // double would end just below 1.
    EXPECT_EQ(World().GetTime().UnscaledNanos(), std::chrono::seconds(1));
}

// Quits in the update where its countdown reaches zero. The count must start at 1 or more, since 0
// would go to -1 and miss the test.
class QuitAfter : public Engine::Component {
    ENGINE_TYPE_NAME("Tests.QuitAfter")

public:
    explicit QuitAfter(int frames) : frames_(frames) {}

protected:
    void Update() override {
        if (--frames_ == 0) GetWorld().Quit();
    }

private:
    int frames_;
};

TEST_F(FrameLoopTest, RunPacesToTheTargetFrameRateUntilQuit) {
    World().GetTime().SetTargetFrameRate(50);
    World().CreateObject("Quitter").AddComponent<QuitAfter>(3);
    World().Run();
    EXPECT_TRUE(World().HasQuit());
    EXPECT_EQ(World().GetTime().FrameCount(), 3);
    // Frame 1 at 0, then 20 ms apart.
    EXPECT_EQ(World().GetTime().UnscaledNanos(), std::chrono::milliseconds(40));
}

TEST_F(FrameLoopTest, PausedRunSleepsInTheIdleWaitUntilTimedWorkIsDue) {
    using std::chrono::milliseconds;
    World().GetTime().SetTargetFrameRate(60);
    World().GetTime().SetTimeScale(0.5);
    std::vector<std::chrono::nanoseconds> wakes;
    // Receives an absolute time, not a duration. Moving the clock there is what lets time pass
    // while the loop is paused.
    World().SetIdleWait([&](std::chrono::nanoseconds until) {
        wakes.push_back(until);
        clock_->WaitUntil(until);
    });
    World().PostAppEvent(Engine::AppEvent::Minimized);
    std::vector<std::pair<std::string, std::chrono::nanoseconds>> fired;
    auto note = [&](const char* what) { fired.emplace_back(what, World().GetTime().UnscaledNanos()); };
    World().InvokeAfter(
        0.6, [&] { note("unscaled call"); }, Engine::TimeBase::Unscaled);
    World().InvokeAfter(0.35, [&] { note("scaled call"); });  // at half speed: 0.7 s of unscaled time
    World().InvokeAfter(
        1.0, [&] { World().Quit(); }, Engine::TimeBase::Unscaled);
    auto& probe = World().CreateObject("Routines").AddComponent<Probe>(journal, "p");
    // The lambda captures nothing, because the closure dies at the end of this statement while the
    // coroutine lives on. Its parameters are kept in the coroutine frame instead.
    probe.StartRoutine([](Engine::World& world, auto note) -> Engine::Routine {
        co_await Wait::SecondsUnscaled(0.8);
        note("routine");
        world.PostAppEvent(Engine::AppEvent::Restored);
    }(World(), note));

    World().Run();

    // Each timed piece of work in the frame it is due, and between them the wakes the poll interval sets.
    EXPECT_THAT(
        fired,
        ElementsAre(std::pair<std::string, std::chrono::nanoseconds>{"unscaled call", milliseconds(600)},
                    std::pair<std::string, std::chrono::nanoseconds>{"scaled call", milliseconds(700)},
                    std::pair<std::string, std::chrono::nanoseconds>{"routine", milliseconds(800)}));
    // A wake is the earlier of the next due work and 250 ms after the last frame: 500 + 250 would
    // be 750, but the unscaled call is due at 600. After 800, the quit at 1000 comes before 1050.
    EXPECT_THAT(wakes, ElementsAre(milliseconds(250), milliseconds(500), milliseconds(600), milliseconds(700),
                                   milliseconds(800), milliseconds(1000)));
    EXPECT_EQ(World().GetTime().FrameCount(), 7) << "a second at 60 frames a second would be 61";
}

TEST_F(FrameLoopTest, PausedWakesAreNeverCloserThanAFrameNorLaterThanThePollInterval) {
    World().GetTime().SetTargetFrameRate(60);
    World().InvokeAfter(
        0, [] {}, Engine::TimeBase::Unscaled);  // due at once
    // Work that is already due still waits one frame, here 16,666,666 ns by integer division.
    EXPECT_EQ(World().PausedWakeTime(std::chrono::seconds(0)), std::chrono::nanoseconds(1'000'000'000 / 60));
    // Cancelled at once, so it must not bring the later wake forward.
    World().CancelCall(World().InvokeAfter(0.1, [] {}));
    Frame(0.01);  // the first call fires and goes
    EXPECT_EQ(World().PausedWakeTime(std::chrono::seconds(1)),
              std::chrono::seconds(1) + Engine::World::PausedPollInterval);
    World().GetTime().SetTimeScale(0);
    World().InvokeAfter(0.05, [] {});  // frozen scaled time never brings it
    EXPECT_EQ(World().PausedWakeTime(std::chrono::seconds(1)),
              std::chrono::seconds(1) + Engine::World::PausedPollInterval);
}

}  // namespace
