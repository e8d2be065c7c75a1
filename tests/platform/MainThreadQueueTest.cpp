/*
 * Posts work to the shared main-thread queue and checks on which thread, in which order and in
 * which drain it runs. One test floods the queue from several threads; the other posts from inside
 * a running item and lets another item throw.
 */
#include "platform/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/LogSink.h"

using Platform::MainThreadQueue;

TEST(MainThreadQueueTest, WorkFromManyThreadsRunsOnMainThreadAndNothingIsLost) {
    auto& queue = MainThreadQueue::Instance();
    queue.BindMainThread();
    constexpr int kThreads = 8, kPerThread = 500;
    std::atomic<int> ran{0};
    std::atomic<int> offMain{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kPerThread; ++i)
                queue.Post([&] {
                    if (!queue.IsMainThread()) ++offMain;
                    ++ran;
                });
        });
    }
    // After the joins every Post has returned, so this one drain has to account for all 8 * 500 =
    // 4000 items.
    for (auto& t : threads) t.join();
    queue.Drain();
    EXPECT_EQ(ran.load(), kThreads * kPerThread);
    EXPECT_EQ(offMain.load(), 0);
}

TEST(MainThreadQueueTest, WorkPostedWhileDrainingWaitsForNextDrainAndFailuresAreContained) {
    auto& queue = MainThreadQueue::Instance();
    queue.BindMainThread();
    Platform::LogSink::Instance().SetEcho(false);
    Platform::LogSink::Instance().StartCapture();
    std::vector<int> order;
    queue.Post([&] {
        order.push_back(1);
        queue.Post([&] { order.push_back(3); });
    });
    queue.Post([] { throw std::runtime_error("boom"); });
    queue.Post([&] { order.push_back(2); });
    // The item that throws counts as run and does not stop the one after it. The item posted from
    // inside the first waits, so the order is 1, 2 and then 3 in the next drain.
    EXPECT_EQ(queue.Drain(), 3);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    EXPECT_EQ(queue.Drain(), 1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    auto lines = Platform::LogSink::Instance().TakeCaptured();
    Platform::LogSink::Instance().StopCapture();
    // The exception ends up as a single log line that carries its text.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].Message.find("boom"), std::string::npos);
}
