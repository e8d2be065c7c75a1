/*
 * Checks how work reaches the main thread: handed over on that thread it runs inside the call,
 * handed over from any other thread it waits in a queue until a frame drains it. Most tests follow
 * one path: queue from a helper thread, join it, see that nothing ran yet, then step Frame() and
 * look at the effects. The queued lambdas write to plain local containers, which works because the
 * helper thread is joined before the test reads them and the actions themselves run on the test's
 * own thread. Routines take the same path, with a ticket by which they can be stopped later.
 */
#include "Tarrow/Threading/ThreadManager.h"

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "Tarrow/Threading/ActionExtensions.h"
#include "WorldFixture.h"
#include "engine/Routine.h"
#include "engine/Wait.h"

using namespace Tarrow;

namespace {

class ThreadManagerTest : public WorldFixture {
protected:
    void SetUp() override { ThreadManager::Create(); }
    // Joins before returning, so the work may capture the caller's locals by reference. An action
    // queued by that work runs later, so whatever it captures must live until the frame that
    // drains it.
    static void FromOtherThread(std::function<void()> work) { std::thread(std::move(work)).join(); }
};

// The coroutine keeps only a reference, so the vector must outlive its last step. "first" shows
// that the routine was started, "second" that it was still alive when its wait ended.
Engine::Routine Steps(std::vector<std::string>& steps) {
    steps.push_back("first");
    co_await Engine::Wait::NextFrame();
    steps.push_back("second");
}

TEST_F(ThreadManagerTest, OnTheMainThreadTheActionRunsInsideTheCall) {
    bool ran = false;
    ThreadManager::RunOnMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(ThreadManager::QueuedCount(), 0u);
    // Empty work is accepted and leaves the queue alone: the empty routine gives a null ticket,
    // and stopping a null ticket has no effect either.
    ThreadManager::RunOnMainThread(ThreadManager::Action{});
    EXPECT_EQ(ThreadManager::RunOnMainThread(Engine::Routine{}), nullptr);
    ThreadManager::StopRunningOnMainThread(nullptr);
    EXPECT_EQ(ThreadManager::QueuedCount(), 0u);
}

TEST_F(ThreadManagerTest, WorkFromManyThreadsRunsInTheNextFrameOnTheMainThreadAndNothingIsLost) {
    constexpr int kThreads = 8, kEach = 250;
    std::vector<int> order[kThreads];
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ThreadManager::RunOnMainThread(ThreadManager::Action{});  // ignored off the main thread too
            for (int i = 0; i < kEach; ++i)
                ThreadManager::RunOnMainThread([&, t, i] {
                    if (!ThreadManager::IsMainThread()) ++offMain;
                    order[t].push_back(i);
                });
        });
    for (auto& t : threads) t.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_TRUE(order[t].empty()) << "nothing runs before the frame";
    // 8 threads times 250 actions makes 2000; the eight empty actions are not counted.
    EXPECT_EQ(ThreadManager::QueuedCount(), static_cast<size_t>(kThreads * kEach));

    Frame();
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_EQ(ThreadManager::QueuedCount(), 0u);
    // Only the order within one thread is checked, as the interleaving of the eight threads is up
    // to the scheduler.
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(order[t].size(), static_cast<size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(order[t][i], i) << "each thread's work keeps its order";
    }
}

TEST_F(ThreadManagerTest, WorkQueuedDuringADrainWaitsForTheNextFrameAndAFailureEndsOnlyItself) {
    std::vector<std::string> ran;
    FromOtherThread([&] {
        ThreadManager::RunOnMainThread([&] {
            ran.push_back("first");
            // The drain is blocked in this join while the other thread queues its action, so the
            // queue's lock must not be held while an action runs, or both would wait forever.
            FromOtherThread([&] { ThreadManager::RunOnMainThread([&] { ran.push_back("next frame"); }); });
            // From the main thread: at once, inside the drain.
            ThreadManager::RunOnMainThread([&] { ran.push_back("nested"); });
        });
        ThreadManager::RunOnMainThread([] { throw std::runtime_error("action failed"); });
        ThreadManager::RunOnMainThread([&] { ran.push_back("after failure"); });
    });
    // Empties the log so that the single line expected below can only come from the frame that
    // follows.
    log_.Take();
    Frame();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "nested", "after failure"}));
    auto lines = log_.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Level, Platform::LogLevel::Exception);
    EXPECT_NE(lines[0].Message.find("action failed"), std::string::npos);

    Frame();
    EXPECT_EQ(ran.back(), "next frame");
}

TEST_F(ThreadManagerTest, TenActionsQueuedBeforeOneUpdateAllRunInThatUpdateInOrder) {
    std::vector<int> ran;
    // The index is captured by value; by reference the actions would read the loop variable after
    // its life had ended.
    FromOtherThread([&] {
        for (int i = 0; i < 10; ++i) ThreadManager::RunOnMainThread([&, i] { ran.push_back(i); });
    });
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(ThreadManagerTest, RoutinesStartAtOnceOnTheMainThreadAndInTheDrainFromOthers) {
    std::vector<std::string> local, remote;
    auto localTicket = ThreadManager::RunOnMainThread(Steps(local));
    EXPECT_EQ(local, std::vector<std::string>{"first"}) << "the first step runs inside the call";

    // The ticket is handed out when the routine is queued, before its first step, so another
    // thread can keep it for a later stop.
    ThreadManager::Ticket remoteTicket;
    FromOtherThread([&] { remoteTicket = ThreadManager::RunOnMainThread(Steps(remote)); });
    EXPECT_TRUE(remote.empty());
    // This one frame does two things: it drains the start of the remote routine and resumes the
    // local one after its wait. The remote routine has only just begun to wait, so it stays at
    // "first".
    Frame();
    EXPECT_EQ(remote, std::vector<std::string>{"first"});
    EXPECT_EQ(local, (std::vector<std::string>{"first", "second"}));

    // Stopped from another thread before its next step: it never resumes.
    FromOtherThread([&] { ThreadManager::StopRunningOnMainThread(remoteTicket); });
    // The stop request is itself queued and takes effect in this frame before the routine can
    // resume; the second frame shows that the step was not merely delayed.
    Frame();
    Frame();
    EXPECT_EQ(remote, std::vector<std::string>{"first"});

    // Stopping a routine that has already ended does nothing.
    FromOtherThread([&] { ThreadManager::StopRunningOnMainThread(localTicket); });
    log_.Take();
    Frame();
    for (const auto& line : log_.Take()) EXPECT_NE(line.Level, Platform::LogLevel::Exception) << line.Message;
}

TEST_F(ThreadManagerTest, StartAndStopQueuedTogetherRunInOrder) {
    std::vector<std::string> steps;
    FromOtherThread([&] {
        // Start and stop are two entries of the same queue. Handled in order they record "first"
        // and then end the routine; a stop handled first would find nothing to stop and "second"
        // would follow.
        auto ticket = ThreadManager::RunOnMainThread(Steps(steps));
        ThreadManager::StopRunningOnMainThread(ticket);
    });
    Frame();
    Frame();
    EXPECT_EQ(steps, std::vector<std::string>{"first"}) << "started, then stopped in the same drain";
}

TEST_F(ThreadManagerTest, InvokeOnMainThreadCapturesArgumentsAtTheCall) {
    std::vector<std::pair<int, std::string>> got;
    std::function<void(int, std::string)> action = [&](int n, std::string s) { got.emplace_back(n, s); };
    FromOtherThread([&] {
        // This string is gone by the time the frame runs, so the call must store its own copy. The
        // value 7 and "at call" have to arrive although the variable was changed in between.
        std::string text = "at call";
        ActionExtensions::InvokeOnMainThread(action, 7, text);
        text = "changed later";
        ActionExtensions::InvokeOnMainThread(std::function<void()>{});
    });
    EXPECT_TRUE(got.empty());
    Frame();
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{7, "at call"}}));
}

// Leaves out the creation step of the other fixture, so that work can be queued while no component
// exists to drain it.
class ThreadManagerBeforeComponentTest : public WorldFixture {};

TEST_F(ThreadManagerBeforeComponentTest, WorkQueuedBeforeTheComponentExistsWaitsForItsFirstUpdate) {
    bool ran = false;
    std::thread([&] { ThreadManager::RunOnMainThread([&] { ran = true; }); }).join();
    // The queue does not depend on the component: this frame drains nothing and loses nothing, and
    // the action runs in the first frame after Create().
    Frame();
    EXPECT_FALSE(ran);
    ThreadManager::Create();
    EXPECT_NE(World().Find("Tarrow.ThreadManager"), nullptr);
    Frame();
    EXPECT_TRUE(ran);
}

}  // namespace
