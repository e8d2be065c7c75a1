/*
 * Checks when coroutine tasks resume, on which thread, and when their frames are freed. A task
 * runs at once up to its first unfinished await; delays, yields and completions from other threads
 * then continue it from the main loop, so tests start a task, step frames and look at its status.
 * Errors thrown in a task are kept in it and come out at Result() or at the awaiting task. A task
 * whose awaited work can no longer finish is freed without resuming.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <thread>

#include "EngineFixture.h"
#include "engine/Async.h"
#include "engine/Routine.h"
#include "engine/TaskCompletionSource.h"

using Engine::Task;
using Engine::TaskStatus;
using ::testing::ElementsAre;

namespace {

using TaskTest = EngineFixture;

// The coroutine frame keeps the two reference parameters as references, so the caller's vector and
// world must outlive the task's last resumption.
Task<int> DelayThenAnswer(int milliseconds, std::vector<int64_t>& resumedIn, const Engine::World& world) {
    co_await Engine::Delay(milliseconds);
    resumedIn.push_back(world.GetTime().FrameCount());
    co_return 42;
}

TEST_F(TaskTest, DelayResumesOnTheMainLoopOnceItsTimeHasPassed) {
    std::vector<int64_t> resumedIn;
    auto task = DelayThenAnswer(250, resumedIn, World());
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    World().GetTime().SetTimeScale(0);  // delays are unscaled
    Frames(2);
    EXPECT_TRUE(resumedIn.empty());
    // The third frame is the first to reach 250 ms. With a step of 100 ms, for example, the totals
    // are 100, 200 and 300; another delay or step size would change the expected frame number.
    Frame();
    EXPECT_THAT(resumedIn, ElementsAre(3));
    EXPECT_EQ(task.Result(), 42);
}

Task<void> YieldTwice(std::vector<int64_t>& resumedIn, const Engine::World& world) {
    co_await Engine::Yield();
    resumedIn.push_back(world.GetTime().FrameCount());
    co_await Engine::Yield();
    resumedIn.push_back(world.GetTime().FrameCount());
}

TEST_F(TaskTest, YieldResumesAtTheNextTurnOfTheLoop) {
    std::vector<int64_t> resumedIn;
    auto task = YieldTwice(resumedIn, World());
    Frames(3);
    EXPECT_THAT(resumedIn, ElementsAre(1, 2));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

Task<int> AwaitSource(Engine::Task<int> source, bool& onMainThread) {
    const int value = co_await source;
    onMainThread = Platform::MainThreadQueue::Instance().IsMainThread();
    co_return value + 1;
}

TEST_F(TaskTest, CompletionFromAnotherThreadResumesOnTheMainThreadInTheNextFrame) {
    Engine::TaskCompletionSource<int> source;
    bool onMainThread = false;
    auto task = AwaitSource(source.GetTask(), onMainThread);
    // The worker gets a copy of the source, and copies share one completion. After join the result
    // is certainly set, so a status of Running shows that only the resumption waits for the frame.
    std::thread worker([source] { source.TrySetResult(1); });
    worker.join();
    EXPECT_EQ(task.Status(), TaskStatus::Running);
    Frame();
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(task.Result(), 2);
    EXPECT_FALSE(source.TrySetResult(5));  // first completion wins
}

Task<int> Throws() {
    co_await Engine::Yield();
    throw std::runtime_error("task broke");
}

Task<int> Rethrows(Task<int> inner) {
    co_return co_await inner;
}

Task<void> CancelsItself() {
    co_await Engine::Yield();
    throw Engine::TaskCanceledError();
}

TEST_F(TaskTest, FailuresFaultOrCancelAndReachTheAwaiter) {
    auto faulted = Rethrows(Throws());
    auto cancelled = CancelsItself();
    // One frame is enough for both levels: the inner task fails when its yield resumes, and the
    // awaiting task gets the exception in that same frame.
    Frame();
    EXPECT_EQ(faulted.Status(), TaskStatus::Faulted);
    EXPECT_THROW(faulted.Result(), std::runtime_error);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    EXPECT_THROW(cancelled.Result(), Engine::TaskCanceledError);
}

// Marks its coroutine frame's end: a frame that is never resumed nor freed leaves it false.
struct FrameSentinel {
    // Refers to a flag in the test, which must outlive the coroutine frame. The destructor runs
    // when the body ends and also when a suspended frame is destroyed.
    bool& freed;
    ~FrameSentinel() { freed = true; }
};

Task<void> WaitsAMinute(bool& freed) {
    FrameSentinel sentinel{freed};
    co_await Engine::Delay(60'000);
}

template <class T>
Task<void> Awaits(Task<T> inner, bool& freed, bool& resumed) {
    FrameSentinel sentinel{freed};
    co_await inner;
    resumed = true;
}

TEST_F(TaskTest, TasksStillWaitingOnADelayAreFreedWhenTheWorldEnds) {
    bool innerFreed = false, outerFreed = false, resumed = false;
    auto outer = Awaits(WaitsAMinute(innerFreed), outerFreed, resumed);
    Frames(3);
    EXPECT_FALSE(innerFreed);
    // Ends the world and with it the pending delay, so World() must not be used from here on. The
    // outer task object stays readable because its status outlives the coroutine frame.
    world_.reset();
    EXPECT_TRUE(innerFreed);
    EXPECT_TRUE(outerFreed) << "the task awaiting the freed one goes with it";
    EXPECT_FALSE(resumed);
    EXPECT_EQ(outer.Status(), TaskStatus::Running) << "a task freed this way never completes";
}

TEST_F(TaskTest, ACompletionSourceDroppedUnsetFreesItsAwaitersOnTheMainThread) {
    bool freed = false, resumed = false;
    std::optional<Task<void>> task;
    {
        Engine::TaskCompletionSource<int> source;
        task = Awaits(source.GetTask(), freed, resumed);
        auto copy = source;
    }
    EXPECT_TRUE(freed);

    bool freedByWorker = false;
    {
        Engine::TaskCompletionSource<int> source;
        task = Awaits(source.GetTask(), freedByWorker, resumed);
        // Moving the source into the thread's callable makes the worker the last to hold it, so
        // the drop happens there while the freeing waits for the next Frame().
        std::thread worker([held = std::move(source)] {});
        worker.join();
    }
    EXPECT_FALSE(freedByWorker) << "freed on the main thread, not on the worker";
    Frame();
    EXPECT_TRUE(freedByWorker);
    EXPECT_FALSE(resumed);

    // A source that completes first frees nothing early: the awaiter runs to its end.
    bool completedFreed = false;
    {
        Engine::TaskCompletionSource<int> source;
        task = Awaits(source.GetTask(), completedFreed, resumed);
        source.TrySetResult(1);
    }
    // No frame is stepped here: a completion on the main thread resumes the awaiter at once,
    // unlike one from a worker.
    EXPECT_TRUE(resumed);
    EXPECT_TRUE(task->IsCompletedSuccessfully());
}

}  // namespace
