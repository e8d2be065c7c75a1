#include "Tarrow/Threading/ThreadManager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "LogCapture.h"
#include "Tarrow/Threading/ActionExtensions.h"
#include "platform/MainThreadQueue.h"

using namespace Tarrow;

namespace {

class ThreadManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::MainThreadQueue::Instance().BindMainThread();
        ThreadManager::DrainQueue();
    }
};

TEST_F(ThreadManagerTest, OnTheMainThreadTheActionRunsInsideTheCall) {
    bool ran = false;
    ThreadManager::RunOnMainThread([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(ThreadManager::QueuedCount(), 0u);
    EXPECT_NO_THROW(ThreadManager::RunOnMainThread(nullptr));
}

TEST_F(ThreadManagerTest, WorkFromManyThreadsRunsInTheNextDrainOnTheMainThreadAndNothingIsLost) {
    constexpr int kThreads = 8, kEach = 250;
    std::vector<int> order[kThreads];
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            ThreadManager::RunOnMainThread(nullptr);  // ignored off the main thread too
            for (int i = 0; i < kEach; ++i)
                ThreadManager::RunOnMainThread([&, t, i] {
                    if (!ThreadManager::IsMainThread()) ++offMain;
                    order[t].push_back(i);
                });
        });
    for (auto& t : threads) t.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_TRUE(order[t].empty()) << "nothing runs before the drain";
    EXPECT_EQ(ThreadManager::QueuedCount(), static_cast<size_t>(kThreads * kEach));

    ThreadManager::DrainQueue();
    EXPECT_EQ(offMain.load(), 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(order[t].size(), static_cast<size_t>(kEach));
        for (int i = 0; i < kEach; ++i) EXPECT_EQ(order[t][i], i) << "each thread's work keeps its order";
    }
}

TEST_F(ThreadManagerTest, WorkQueuedDuringADrainWaitsForTheNextAndAFailureEndsOnlyItself) {
    LogCapture log;
    std::vector<std::string> ran;
    std::thread([&] {
        ThreadManager::RunOnMainThread([&] {
            ran.push_back("first");
            // Queued from another thread while the drain runs: next frame.
            std::thread([&] { ThreadManager::RunOnMainThread([&] { ran.push_back("next frame"); }); }).join();
            // Dispatched from the main thread: at once.
            ThreadManager::RunOnMainThread([&] { ran.push_back("nested"); });
        });
        ThreadManager::RunOnMainThread([] { throw std::runtime_error("action failed"); });
        ThreadManager::RunOnMainThread([&] { ran.push_back("after failure"); });
    }).join();

    ThreadManager::DrainQueue();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "nested", "after failure"}));
    auto lines = log.Take();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].Level, Platform::LogLevel::Exception);
    EXPECT_EQ(lines[0].Message, "std.runtime_error: action failed");

    ThreadManager::DrainQueue();
    EXPECT_EQ(ran.back(), "next frame");
}

TEST_F(ThreadManagerTest, InvokeOnMainThreadCapturesArgumentsAtTheCall) {
    std::vector<std::pair<int, std::string>> got;
    std::function<void(int, std::string)> action = [&](int n, std::string s) { got.emplace_back(n, s); };
    std::thread([&] {
        std::string text = "at call";
        ActionExtensions::InvokeOnMainThread(action, 7, text);
        text = "changed later";
        ActionExtensions::InvokeOnMainThread(std::function<void()>{});
    }).join();
    EXPECT_TRUE(got.empty());
    ThreadManager::DrainQueue();
    EXPECT_EQ(got, (std::vector<std::pair<int, std::string>>{{7, "at call"}}));
}

}  // namespace
