/*
 * Checks coroutines that run on a component and are resumed by the world's frames. Starting a
 * routine runs it up to its first wait, and later frames take it on from there. One parameterized
 * suite covers in which frame a wait ends, another covers what stops a routine, and single tests
 * cover order, refusal to start, exceptions and awaited tasks. The routines report through
 * references to locals or the journal, which must outlive them. The fixture steps one frame before
 * a test begins, so frame numbers count from there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "EngineFixture.h"
#include "Probe.h"
#include "engine/Routine.h"
#include "engine/RoutineScheduler.h"
#include "engine/TaskCompletionSource.h"

using Engine::Routine;
using Engine::Wait;
using ::testing::ElementsAre;

namespace {

// Writes the frame number only after the wait, so a routine that never resumes leaves the caller's
// -1 in place.
Routine AwaitWait(Wait wait, const Engine::World& world, int64_t& resumedAt) {
    co_await std::move(wait);
    resumedAt = world.GetTime().FrameCount();
}

// With a count of 0 it ends without waiting at all.
Routine SkipFrames(int count) {
    for (int i = 0; i < count; ++i) co_await Wait::NextFrame();
}

// Goes on in the frame in which the inner routine ends: two frames skipped from frame 1 give frame
// 3.
Routine AwaitNested(const Engine::World& world, int64_t& resumedAt) {
    co_await SkipFrames(2);
    resumedAt = world.GetTime().FrameCount();
}

Routine AwaitTask(Engine::Task<int> task, const Engine::World& world, int64_t& resumedAt) {
    const int value = co_await task;
    // A wrong value leaves the result unset and so fails the test.
    if (value == 7) resumedAt = world.GetTime().FrameCount();
}

// Stands in for an engine operation that can only be polled. It is done from frame 2 on.
struct Operation {
    const Engine::World* World;
    bool IsDone() const { return World->GetTime().FrameCount() >= 2; }
};

class RoutineTest : public EngineFixture {
protected:
    // The first frame gets the host's Start over with, so a test begins at frame 1 with an empty
    // journal and a host that is already running.
    RoutineTest() : host(World().CreateObject("Host").AddComponent<Probe>(journal, "host")) {
        host.RecordUpdates = false;
        Frame();
        journal.clear();
    }
    Probe& host;
};

// Each routine starts right after frame 1 (time 0.1 s, the fixture's); frames are 0.1 s apart.
struct WaitCase {
    const char* Name;
    std::function<Routine(RoutineTest&, Probe&, int64_t&)> Make;
    // Counted from the start of the world, not from the start of the routine.
    int64_t ResumesInFrame;
    double TimeScale = 1.0;
};

// Found by the test library through the argument's type, so a failure shows the name and not the
// raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.Name;
}

class RoutineWaitTest : public RoutineTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaitTest, ResumesInTheRightFrame) {
    const WaitCase& c = GetParam();
    World().GetTime().SetTimeScale(c.TimeScale);
    int64_t resumedAt = -1;
    host.StartRoutine(c.Make(*this, host, resumedAt));
    // Stops as soon as the routine has resumed, or after ten frames so that a lost wait cannot
    // hang the test. A wait that ends at once steps no frame at all.
    for (int i = 0; i < 10 && resumedAt < 0; ++i) Frame();
    EXPECT_EQ(resumedAt, c.ResumesInFrame) << c.Name;
    // Nothing may stay behind in the scheduler, neither the routine nor one it waited for.
    EXPECT_EQ(World().Routines().RunningCount(), 0u);
}

const Engine::World& WorldOf(Probe& host) {
    return host.GetWorld();
}

// Scaled waits follow the time scale: 0.3 s from frame 1 ends in frame 4 at full speed. At half
// speed a frame adds 0.05 s, so six frames pass and it ends in frame 7.
INSTANTIATE_TEST_SUITE_P(
    AllWaits, RoutineWaitTest,
    ::testing::Values(
        WaitCase{"next frame",
                 [](auto&, Probe& h, int64_t& at) { return AwaitWait(Wait::NextFrame(), WorldOf(h), at); },
                 2},
        WaitCase{"0.3 s scaled",
                 [](auto&, Probe& h, int64_t& at) { return AwaitWait(Wait::Seconds(0.3), WorldOf(h), at); },
                 4},
        WaitCase{"0 s still waits a frame",
                 [](auto&, Probe& h, int64_t& at) { return AwaitWait(Wait::Seconds(0), WorldOf(h), at); }, 2},
        WaitCase{"0.3 s scaled at half speed",
                 [](auto&, Probe& h, int64_t& at) { return AwaitWait(Wait::Seconds(0.3), WorldOf(h), at); },
                 7, 0.5},
        WaitCase{"0.3 s unscaled at half speed",
                 [](auto&, Probe& h, int64_t& at) {
                     // The half speed has no effect: 0.1 + 0.3 = 0.4 s is frame 4.
                     return AwaitWait(Wait::SecondsUnscaled(0.3), WorldOf(h), at);
                 },
                 4, 0.5},
        WaitCase{"scaled time frozen, unscaled goes on",
                 [](auto&, Probe& h, int64_t& at) {
                     // With scale 0 a scaled wait would never end, but this one ends after two
                     // frames.
                     return AwaitWait(Wait::SecondsUnscaled(0.2), WorldOf(h), at);
                 },
                 3, 0.0},
        WaitCase{"end of frame",
                 [](auto&, Probe& h, int64_t& at) { return AwaitWait(Wait::EndOfFrame(), WorldOf(h), at); },
                 2},
        WaitCase{"until",
                 [](auto&, Probe& h, int64_t& at) {
                     const auto& w = WorldOf(h);
                     // The capture refers to the world itself, not to the local name, so it stays
                     // valid after this lambda returns.
                     return AwaitWait(Wait::Until([&w] { return w.GetTime().FrameCount() >= 3; }), w, at);
                 },
                 3},
        WaitCase{"until, already true: no wait",
                 [](auto&, Probe& h, int64_t& at) {
                     // The condition is tested as soon as it is awaited, so the routine runs
                     // through inside StartRoutine, still in frame 1.
                     return AwaitWait(Wait::Until([] { return true; }), WorldOf(h), at);
                 },
                 1},
        WaitCase{"while",
                 [](auto&, Probe& h, int64_t& at) {
                     const auto& w = WorldOf(h);
                     // Waits as long as the condition holds, so it ends in the first frame where
                     // the count is no longer below 4.
                     return AwaitWait(Wait::While([&w] { return w.GetTime().FrameCount() < 4; }), w, at);
                 },
                 4},
        WaitCase{"another routine",
                 [](auto&, Probe& h, int64_t& at) {
                     // The inner routine is started on its own and only its handle is awaited.
                     // Both end in frame 3, with no extra frame for the waiting one.
                     return AwaitWait(Wait::For(h.StartRoutine(SkipFrames(2))), WorldOf(h), at);
                 },
                 3},
        WaitCase{"nested routine", [](auto&, Probe& h, int64_t& at) { return AwaitNested(WorldOf(h), at); },
                 3},
        WaitCase{"async operation",
                 [](auto&, Probe& h, int64_t& at) {
                     // Static because the routine outlives this lambda. The world is set anew on
                     // each use, since the last test's world is gone.
                     static Operation operation;
                     operation.World = &WorldOf(h);
                     return AwaitWait(Wait::Done(operation), WorldOf(h), at);
                 },
                 2},
        WaitCase{"task completed later",
                 [](auto&, Probe& h, int64_t& at) {
                     Engine::TaskCompletionSource<int> source;
                     // Copies of the source share one task. The call is due in frame 3, but
                     // delayed calls run after the routines have had their turn, so the routine
                     // sees the result in frame 4.
                     h.GetWorld().InvokeAfter(0.2, [source] { source.TrySetResult(7); });
                     return AwaitTask(source.GetTask(), WorldOf(h), at);
                 },
                 4}),
    [](const auto& info) {
        std::string name = info.param.Name;
        // Test names may hold only letters, digits and underscores. The case names must still
        // differ after this replacement.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

Routine TwoSteps(Journal& journal) {
    journal.push_back("step 1");
    co_await Wait::NextFrame();
    journal.push_back("step 2");
}

TEST_F(RoutineTest, FirstStepRunsInsideStartAndLaterStepsAfterUpdate) {
    auto& starter = World().CreateObject("Starter").AddComponent<Probe>(journal, "starter");
    // The first step runs inside StartRoutine, so its line falls between Start and Update of the
    // same frame.
    starter.OnStartDo = [&](Probe& self) { self.StartRoutine(TwoSteps(journal)); };
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("starter.Start", "step 1", "starter.Update", "starter.LateUpdate"));
    journal.clear();
    Frame();
    // The resumed step comes after Update and before LateUpdate.
    EXPECT_THAT(journal, ElementsAre("starter.Update", "step 2", "starter.LateUpdate"));
}

// Never ends by itself. The count is already 1 when StartRoutine returns and grows by one per
// frame.
Routine CountFrames(int& steps) {
    while (true) {
        ++steps;
        co_await Wait::NextFrame();
    }
}

// A way to act on a running routine, and whether that should end it.
struct StopCase {
    const char* Name;
    std::function<void(Probe& host, Engine::RoutineHandle)> Stop;
    bool Stops;
};

void PrintTo(const StopCase& c, std::ostream* os) {
    *os << c.Name;
}

class RoutineStopTest : public RoutineTest, public ::testing::WithParamInterface<StopCase> {};

TEST_P(RoutineStopTest, StopsOnlyWithItsHostObjectOrByHandle) {
    auto& parent = World().CreateObject("Parent");
    // Gives the host an active parent, so that a case can deactivate the host from above.
    host.Owner().SetParent(&parent);
    int steps = 0;
    const auto routine = host.StartRoutine(CountFrames(steps));
    Frame();
    // One step at the start and one in the frame.
    ASSERT_EQ(steps, 2);
    GetParam().Stop(host, routine);
    Frames(2);
    parent.SetActive(true);  // a host active again does not bring the routine back
    Frames(2);
    // A stopped routine keeps its 2 steps. One that runs on adds the four frames since, which
    // makes 6.
    EXPECT_EQ(steps, GetParam().Stops ? 2 : 6) << GetParam().Name;
    EXPECT_EQ(World().Routines().IsRunning(routine), !GetParam().Stops);
}

// The last case is the exception: disabling the component alone stops its updates but not its
// routines.
INSTANTIATE_TEST_SUITE_P(
    Hosts, RoutineStopTest,
    ::testing::Values(
        StopCase{"ObjectDeactivated", [](Probe& h, auto) { h.Owner().SetActive(false); }, true},
        StopCase{"ParentDeactivatedAndReactivated",
                 [](Probe& h, auto) { h.Owner().Parent()->SetActive(false); }, true},
        StopCase{"ObjectDestroyed", [](Probe& h, auto) { h.GetWorld().Destroy(h.Owner()); }, true},
        StopCase{"ComponentDestroyed", [](Probe& h, auto) { h.GetWorld().Destroy(h); }, true},
        StopCase{"ByHandle", [](Probe& h, Engine::RoutineHandle r) { EXPECT_TRUE(h.StopRoutine(r)); }, true},
        StopCase{"AllOfTheComponent", [](Probe& h, auto) { h.StopAllRoutines(); }, true},
        StopCase{"ComponentDisabledOnly", [](Probe& h, auto) { h.SetEnabled(false); }, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RoutineTest, StoppingAFinishedRoutineDoesNothing) {
    const auto routine = host.StartRoutine(SkipFrames(1));
    Frame();
    EXPECT_FALSE(World().Routines().IsRunning(routine));
    EXPECT_FALSE(host.StopRoutine(routine));
    // An empty handle is accepted and counts as nothing to stop.
    EXPECT_FALSE(host.StopRoutine({}));
}

TEST_F(RoutineTest, CannotStartOnAnInactiveObject) {
    host.Owner().SetActive(false);
    int steps = 0;
    // The returned handle is empty, and not even the first step has run.
    EXPECT_FALSE(host.StartRoutine(CountFrames(steps)));
    EXPECT_EQ(steps, 0);
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Level, Platform::LogLevel::Error);
}

Routine DestroyOwnHost(Probe& host, Journal& journal) {
    co_await Wait::NextFrame();
    // Only marks the host, so the rest of this step runs and may still use it. The second wait is
    // never resumed, because the routine ends with its host.
    host.GetWorld().Destroy(host.Owner());
    journal.push_back("rest of the step still runs");
    co_await Wait::NextFrame();
    journal.push_back("never");
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnHostFinishesItsStepOnly) {
    host.StartRoutine(DestroyOwnHost(host, journal));
    Frames(3);
    EXPECT_THAT(journal, ElementsAre("rest of the step still runs", "host.OnDisable", "host.OnDestroy"));
}

Routine ThrowAfterAFrame(Journal& journal) {
    co_await Wait::NextFrame();
    throw std::runtime_error("routine broke");
    journal.push_back("never");
}

// The inner exception comes out of the co_await, so an ordinary try block can catch it. Rethrown,
// it ends this routine as well.
Routine Parent(Journal& journal, bool catchIt) {
    try {
        co_await ThrowAfterAFrame(journal);
    } catch (const std::runtime_error& e) {
        if (!catchIt) throw;
        journal.push_back(std::string("caught ") + e.what());
    }
    journal.push_back("parent goes on");
}

Routine ThrowingCondition(const Engine::World& world, Journal& journal) {
    // Holds in frames 1 and 2 and throws in frame 3. The exception comes from the scheduler's
    // poll, not from the body, and must still be charged to this routine.
    co_await Wait::Until([&world]() -> bool {
        if (world.GetTime().FrameCount() >= 3) throw std::runtime_error("routine broke");
        return false;
    });
    journal.push_back("never");
}

TEST_F(RoutineTest, ExceptionEndsOnlyThatRoutineAndIsLogged) {
    int steps = 0;
    host.StartRoutine(CountFrames(steps));
    host.StartRoutine(ThrowAfterAFrame(journal));
    host.StartRoutine(Parent(journal, false));
    host.StartRoutine(ThrowingCondition(World(), journal));
    Failures();
    // Frames 2 to 4: the two throwing routines fail in frame 2, the condition in frame 3.
    Frames(3);
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 3u);  // the nested one is logged once, by its parent's end
    for (const auto& failure : failures) {
        EXPECT_EQ(failure.Level, Platform::LogLevel::Exception);
        EXPECT_EQ(failure.Message, "Routine: routine broke");
        EXPECT_EQ(failure.Context, "Host");
    }
    EXPECT_TRUE(journal.empty());
    // One step at the start plus three frames: the counting routine was not disturbed by its
    // neighbours, and it is the only one left.
    EXPECT_EQ(steps, 4);
    EXPECT_EQ(World().Routines().RunningCount(), 1u);
}

TEST_F(RoutineTest, ParentMayCatchItsNestedRoutinesException) {
    host.StartRoutine(Parent(journal, true));
    journal.clear();
    Frames(2);
    EXPECT_THAT(journal, ElementsAre("caught routine broke", "parent goes on"));
    // A caught exception counts as handled and is not logged.
    EXPECT_TRUE(Failures().empty());
}

Routine AwaitFailingTask(Engine::Task<int> task, Journal& journal) {
    // Handlers are tried in order, so the one for cancellation stands before the general one.
    try {
        co_await task;
    } catch (const Engine::TaskCanceledError&) {
        journal.push_back("cancelled");
    } catch (const std::exception& e) {
        journal.push_back(e.what());
    }
}

TEST_F(RoutineTest, AwaitedTaskFailureReachesTheRoutine) {
    Engine::TaskCompletionSource<int> faulted, cancelled;
    host.StartRoutine(AwaitFailingTask(faulted.GetTask(), journal));
    host.StartRoutine(AwaitFailingTask(cancelled.GetTask(), journal));
    journal.clear();
    // Both tasks are settled before the frame is stepped. The routines then report in the order in
    // which they were started.
    faulted.TrySetException(std::make_exception_ptr(std::runtime_error("no network")));
    cancelled.TrySetCanceled();
    Frame();
    EXPECT_THAT(journal, ElementsAre("no network", "cancelled"));
}

}  // namespace
