/*
 * Pins down how an event treats its listeners: the order they run in, how they are matched for
 * removal, what happens when the list changes or a listener throws during a raise, and use from
 * several threads. A raise works on the list as it stood when the raise began, so changes made
 * meanwhile show only in the next one. The threaded tests check that no subscription is lost and
 * that a raise sees a complete list.
 */
#include "Tarrow/Events/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace Tarrow;

namespace {

struct Recorder {
    std::vector<std::string> calls;
    // A listener is identified by its target and name, so a second call with the same name makes
    // one equal to the first and can be used to unsubscribe it. The callback keeps a pointer to
    // this recorder, which must therefore outlive the event's raises.
    Event<int>::Listener Named(const std::string& name) {
        return Event<int>::Listener(this, name,
                                    [this, name](int v) { calls.push_back(name + std::to_string(v)); });
    }
};

}  // namespace

TEST(EventTest, ListenersRunInSubscriptionOrderAndTwiceWhenAddedTwice) {
    Event<int> event;
    Recorder r;
    event.Raise(0);  // no listener: nothing happens
    event.Subscribe(r.Named("a"));
    event.Subscribe(r.Named("b"));
    event.Subscribe(r.Named("a"));
    event.Raise(1);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST(EventTest, UnsubscribeRemovesTheMostRecentOccurrenceOnly) {
    Event<int> event;
    Recorder r;
    event.Subscribe(r.Named("a"));
    event.Subscribe(r.Named("b"));
    event.Subscribe(r.Named("a"));
    // The list is a, b, a. Removing the last a leaves a, b, whereas removing the first would have
    // left b, a. The unknown name after it is simply ignored.
    event.Unsubscribe(r.Named("a"));
    event.Unsubscribe(r.Named("missing"));
    event.Raise(2);
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a2", "b2"}));

    // An anonymous listener is only the same as its own copies.
    std::vector<int> seen;
    Event<int>::Listener anonymous([&](int v) { seen.push_back(v); });
    event.Subscribe(anonymous);
    // The lambda has the same body but is a separate listener, so nothing is removed and the raise
    // with 3 still arrives. Only the stored copy removes it, so 4 is not seen.
    event.Unsubscribe(Event<int>::Listener([&](int v) { seen.push_back(v); }));
    event.Raise(3);
    event.Unsubscribe(anonymous);
    event.Raise(4);
    EXPECT_EQ(seen, std::vector<int>{3});
}

TEST(EventTest, ListenerRemovedDuringARaiseIsStillCalledInThatRaise) {
    Event<int> event;
    Recorder r;
    auto b = r.Named("b");
    // The remover runs before b and takes it off the list, yet b still gets 1 because that raise
    // already holds its list. The second raise no longer includes b, so there is no "b2".
    event.Subscribe(Event<int>::Listener(&r, "remover", [&](int) { event.Unsubscribe(b); }));
    event.Subscribe(b);
    event.Raise(1);
    event.Raise(2);
    EXPECT_EQ(r.calls, std::vector<std::string>{"b1"});
}

TEST(EventTest, ThrowingListenerStopsTheRaiseAndReachesTheRaiser) {
    Event<int> event;
    Recorder r;
    event.Subscribe(r.Named("first"));
    // The exception passes through Raise to its caller, and listeners further down the list are
    // not run.
    event.Subscribe(Event<int>::Listener([](int) { throw std::runtime_error("listener failed"); }));
    event.Subscribe(r.Named("later"));
    EXPECT_THROW(event.Raise(1), std::runtime_error);
    EXPECT_EQ(r.calls, std::vector<std::string>{"first1"});
}

TEST(EventTest, ConcurrentSubscribersAreAllKept) {
    Event<> event;
    constexpr int kThreads = 8, kEach = 200;
    std::atomic<int> calls{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            // Eight threads add 200 listeners each. If two additions overwrote each other, the
            // count would fall short of 1600.
            for (int i = 0; i < kEach; ++i) event.Subscribe(Event<>::Listener([&] { ++calls; }));
        });
    for (auto& t : threads) t.join();
    EXPECT_EQ(event.ListenerCount(), static_cast<size_t>(kThreads * kEach));
    event.Raise();
    EXPECT_EQ(calls.load(), kThreads * kEach);
}

TEST(EventTest, RaisesDuringConcurrentSubscribesEachSeeAWholeList) {
    Event<> event;
    constexpr int kThreads = 4, kEach = 100;
    std::atomic<int> calls{0};
    std::atomic<bool> done{false};
    std::vector<int> seen;  // listeners called by each raise, in raise order
    std::thread raiser([&] {
        while (!done.load()) {
            // Only this thread raises, so nothing else changes the count between the reset and the
            // reading below.
            calls = 0;
            event.Raise();
            seen.push_back(calls.load());
        }
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < kEach; ++i) event.Subscribe(Event<>::Listener([&] { ++calls; }));
        });
    for (auto& t : threads) t.join();
    // Set only after the subscribing threads have finished, so raising can overlap all of their
    // work. The list of results is a plain vector, so it may be read only once the raiser has been
    // joined.
    done = true;
    raiser.join();
    // Lists only grow here, so no raise may see fewer listeners than the one before it.
    for (size_t i = 1; i < seen.size(); ++i) ASSERT_LE(seen[i - 1], seen[i]) << "raise " << i;
    EXPECT_EQ(event.ListenerCount(), static_cast<size_t>(kThreads * kEach));
}
