/*
 * Checks calls that the world runs after a delay or at an interval, on scaled or unscaled time.
 * The tests queue lambdas, step frames by hand, and compare the frame numbers or counts the
 * lambdas leave in locals. A call fires only while a frame is being stepped, so a test has to step
 * past the due time before it checks.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"

using Engine::TimeBase;
using ::testing::ElementsAre;

namespace {

using DelayedCallTest = EngineFixture;

TEST_F(DelayedCallTest, ZeroDelayNeverFiresInsideTheCall) {
    std::vector<int64_t> firedIn;
    World().InvokeAfter(0, [&] {
        firedIn.push_back(FrameCount());
        World().InvokeAfter(0, [&] { firedIn.push_back(FrameCount()); });
    });
    EXPECT_TRUE(firedIn.empty());
    Frame();
    EXPECT_THAT(firedIn, ElementsAre(1));
    Frame();
    EXPECT_THAT(firedIn, ElementsAre(1, 2));  // scheduled from a delayed call: next frame
}

TEST_F(DelayedCallTest, ScaledAndUnscaledTimeBases) {
    World().GetTime().SetTimeScale(0.5);
    std::vector<std::string> fired;
    // At half speed a 0.1 s frame adds 0.05 s of scaled time, so 0.2 s takes four frames here but
    // two on the unscaled base.
    World().InvokeAfter(0.2, [&] { fired.push_back("scaled@" + std::to_string(FrameCount())); });
    World().InvokeAfter(
        0.2, [&] { fired.push_back("unscaled@" + std::to_string(FrameCount())); }, TimeBase::Unscaled);
    Frames(4);
    EXPECT_THAT(fired, ElementsAre("unscaled@2", "scaled@4"));
}

TEST_F(DelayedCallTest, TimerRepeatsUntilCancelled) {
    std::vector<int64_t> firedIn;
    const auto timer = World().InvokeEvery(
        0.3, [&] { firedIn.push_back(FrameCount()); }, TimeBase::Unscaled);
    Frames(7);
    EXPECT_THAT(firedIn, ElementsAre(3, 6));
    EXPECT_TRUE(World().CancelCall(timer));
    // The first cancel removed the timer, so its handle finds nothing.
    EXPECT_FALSE(World().CancelCall(timer));
    Frames(5);
    EXPECT_THAT(firedIn, ElementsAre(3, 6));
}

TEST_F(DelayedCallTest, CallOfADestroyedOwnerIsDropped) {
    auto& owner = World().CreateObject("AI");
    int fired = 0;
    World().InvokeAfter(
        0.6, [&] { ++fired; }, TimeBase::Scaled, &owner);
    // Has no owner, so it still fires and shows that the 0.6 s were reached.
    World().InvokeAfter(0.6, [&] { ++fired; });
    Frame();
    World().Destroy(owner);
    Frames(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(DelayedCallTest, ThrowingCallIsLoggedAndTheOthersFire) {
    int fired = 0;
    World().InvokeAfter(0, [] { throw std::runtime_error("call broke"); });
    World().InvokeAfter(0, [&] { ++fired; });
    Failures();
    Frame();
    EXPECT_EQ(fired, 1);
    const auto failures = Failures();
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].Message, "Delayed call: call broke");
}

}  // namespace
