/*
 * Checks how a tweener times, eases, loops, completes and cancels its work, for single tweens and
 * for sequences. Many tests tween the float of a small component through getter and setter
 * lambdas, and step a manual clock by tenths of a second. A tween counts on the tweener until it
 * ends or is killed, so a Count() of zero shows that nothing is left behind. Completions and
 * delayed calls write into locals captured by reference, which must outlive the frames that fire
 * them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/Tween/Easing.h"

using Engine::Ease;
using Engine::LoopType;
using ::testing::ElementsAre;

namespace {

class Dummy : public Engine::Component {
    ENGINE_TYPE_NAME("Tests.Dummy")

public:
    float Value = 0;
};

class TweenTest : public UiFixture {
protected:
    // Tweens target.Value from what it holds at the start to end. Passing the component as the
    // target is what lets Kill(target), IsTweening(target) and a kill of its object find the
    // tween.
    Engine::TweenHandle TweenValue(float end, double duration) {
        return Tweens().To<float>(
            &target, [this] { return target.Value; }, [this](const float& v) { target.Value = v; }, end,
            duration);
    }

    // Must stay declared before target, whose initializer adds a component to it.
    Engine::GameObject& object = World().CreateObject("Target");
    Dummy& target = object.AddComponent<Dummy>();
};

TEST_F(TweenTest, ValuesAtChosenTimesFollowTheEase) {
    TweenValue(10, 1).SetEase(Ease::OutQuad);
    Frames(5);
    // OutQuad at 0.5 gives 1 - 0.5 * 0.5 = 0.75 of the way to 10.
    EXPECT_NEAR(target.Value, 7.5, 1e-4);
    Frames(5);
    EXPECT_FLOAT_EQ(target.Value, 10);
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(TweenTest, EveryEaseDrivesTheValueOnTheManualClock) {
    // Walks the enum by number, so the eases must stay contiguous from Linear to InOutBounce.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        // The tween before left the value at 100, and the next one takes its start from here.
        target.Value = 0;
        TweenValue(100, 1).SetEase(static_cast<Ease>(e));
        Frames(4);
        EXPECT_NEAR(target.Value, 100 * Engine::Easing::Evaluate(static_cast<Ease>(e), 0.4f), 1e-3) << e;
        Frames(6);
        EXPECT_FLOAT_EQ(target.Value, 100) << e;
    }
}

TEST_F(TweenTest, StartIsReadWhenTheDelayIsOver) {
    TweenValue(10, 1).SetDelay(0.3);
    Frames(2);
    target.Value = 4;  // moved by someone else during the delay
    Frames(2);         // 0.4 s: 0.1 s into the tween
    // 4 + (10 - 4) * 0.1 = 4.6. A start read when the tween was made would give 1.
    EXPECT_NEAR(target.Value, 4.6, 1e-4);
}

TEST_F(TweenTest, CompletionRunsOnceAfterTheFinalValue) {
    std::vector<float> seenAtCompletion;
    // The end at 0.25 s falls between two frames, so the third one overshoots. The completion must
    // still see exactly 3, and the later frames must not call it again.
    TweenValue(3, 0.25).OnComplete([&] { seenAtCompletion.push_back(target.Value); });
    Frames(6);
    EXPECT_THAT(seenAtCompletion, ElementsAre(3.0f));
}

TEST_F(TweenTest, UnscaledTweensRunUnderAZeroTimeScale) {
    float unscaled = 0;
    TweenValue(10, 1);
    Tweens().Value(nullptr, 0, 1, 1, [&](float v) { unscaled = v; }).SetIgnoreTimeScale();
    World().GetTime().SetTimeScale(0);
    Frames(4);
    EXPECT_FLOAT_EQ(target.Value, 0);
    EXPECT_NEAR(unscaled, 0.4, 1e-5);
    World().GetTime().SetTimeScale(2);
    // One frame at scale 2 is 0.2 s of scaled time, so the scaled tween reaches 2 while the
    // unscaled one moves on by 0.1 only.
    Frame();
    EXPECT_NEAR(target.Value, 2, 1e-4);
    EXPECT_NEAR(unscaled, 0.5, 1e-5);
}

TEST_F(TweenTest, YoyoLoopsComeBackAndEndless) {
    TweenValue(10, 1).SetLoops(2, LoopType::Yoyo);
    // 1.5 s is half-way through the second loop, which runs from 10 back to 0.
    Frames(15);
    EXPECT_NEAR(target.Value, 5, 1e-4);
    Frames(5);
    EXPECT_FLOAT_EQ(target.Value, 0);
    EXPECT_EQ(Tweens().Count(), 0u);

    TweenValue(10, 1).SetLoops(-1, LoopType::Restart);
    // With -1 the loops never end: after 3.3 s three rounds are done, the fourth is at 0.3 and the
    // tween still counts.
    Frames(33);
    EXPECT_NEAR(target.Value, 3, 1e-3);
    EXPECT_EQ(Tweens().Count(), 1u);
}

TEST_F(TweenTest, ApplyFirstStepNowWritesTheStartAtOnce) {
    float value = -1;
    // No frame runs in this test, so the 0 can only come from the immediate first step.
    Tweens().Value(nullptr, 0, 100, 0.5, [&](float v) { value = v; }).ApplyFirstStepNow();
    EXPECT_FLOAT_EQ(value, 0);
}

TEST_F(TweenTest, KillByTargetDropsTweensAndDelayedCallsWithoutCompletions) {
    int completions = 0;
    TweenValue(10, 1).OnComplete([&] { ++completions; });
    Tweens().DelayedCall(&object, 0.5, [&] { ++completions; });
    Frames(3);
    EXPECT_EQ(Tweens().Kill(object), 2);  // the object's kill also finds its component's tween
    Frames(10);
    // The value stays where 0.3 s had brought it, since a plain kill writes no end value.
    EXPECT_NEAR(target.Value, 3, 1e-4);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(Tweens().IsTweening(target));
}

TEST_F(TweenTest, KillWithCompleteAppliesTheEndAndRunsTheCompletion) {
    int completions = 0;
    TweenValue(10, 1).SetDelay(0.5).OnComplete([&] { ++completions; });
    Frame();
    // This comes at 0.1 s, still inside the delay, so the end value is written although the tween
    // had not yet begun to move.
    EXPECT_EQ(Tweens().Kill(target, true), 1);
    EXPECT_FLOAT_EQ(target.Value, 10);
    EXPECT_EQ(completions, 1);
    Frames(10);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillByHandleAndDestroyedTarget) {
    int completions = 0;
    auto first = TweenValue(10, 1).OnComplete([&] { ++completions; });
    Frame();
    EXPECT_TRUE(first.Kill());
    // The first kill took the tween, so a second one answers false and does no harm.
    EXPECT_FALSE(first.Kill());
    EXPECT_FALSE(first.IsActive());

    TweenValue(10, 1).OnComplete([&] { ++completions; });
    Frame();
    World().Destroy(object);
    // Twenty frames are 2 s, enough for the tween to have completed had its target lived.
    Frames(20);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens().Count(), 0u);
}

TEST_F(TweenTest, ZeroDelayedCallFiresOnTheNextUpdateNeverInside) {
    std::vector<int64_t> firedIn;
    Tweens().DelayedCall(nullptr, 0, [&] {
        firedIn.push_back(World().GetTime().FrameCount());
        // Even a negative delay waits for the next update. Run at once, a callback that schedules
        // itself again would never let the frame end.
        Tweens().DelayedCall(nullptr, -1, [&] { firedIn.push_back(World().GetTime().FrameCount()); });
    });
    EXPECT_TRUE(firedIn.empty());
    Frame();
    EXPECT_THAT(firedIn, ElementsAre(1));
    Frame();
    EXPECT_THAT(firedIn, ElementsAre(1, 2));
}

TEST_F(TweenTest, ThrowingCallbackIsLoggedAndOthersGoOn) {
    bool otherDone = false;
    // Falls due in the same frame as the delayed call below, so an exception that left the update
    // would keep otherDone false.
    TweenValue(1, 0.1).OnComplete([] { throw std::runtime_error("boom"); });
    Tweens().DelayedCall(nullptr, 0.1, [&] { otherDone = true; });
    Frame();
    EXPECT_TRUE(otherDone);
    EXPECT_FLOAT_EQ(target.Value, 1);
    bool logged = false;
    for (const auto& entry : Platform::LogSink::Instance().TakeCaptured())
        logged = logged || entry.Message.find("boom") != std::string::npos;
    EXPECT_TRUE(logged);
}

TEST_F(TweenTest, SequencePlacesAppendJoinInsertAndCallbacks) {
    std::vector<std::string> events;
    float other = 0;
    // Makes a callback that records its label and the frame number, so the list shows both order
    // and time. The label is captured as a pointer, so pass string literals.
    auto note = [&](const char* what) {
        return [&events, what, this] {
            events.push_back(std::string(what) + "@" + std::to_string(World().GetTime().FrameCount()));
        };
    };
    // The timeline: the first tween takes 0 to 0.5 s with the joined one beside it from 0 to 0.2,
    // the interval lasts to 0.7, the callback sits there, and the last tween ends at 1.0.
    // InsertCallback takes a time from the start and adds no length.
    auto sequence = Tweens().CreateSequence();
    sequence.Append(TweenValue(10, 0.5).OnComplete(note("a")))
        .Join(Tweens().Value(nullptr, 0, 1, 0.2, [&](float v) { other = v; }).OnComplete(note("joined")))
        .AppendInterval(0.2)
        .AppendCallback(note("callback"))
        .Append(TweenValue(0, 0.3).OnComplete(note("b")))
        .InsertCallback(0.1, note("inserted"));
    sequence.AsTween().OnComplete(note("sequence"));
    EXPECT_DOUBLE_EQ(sequence.Duration(), 1.0);
    EXPECT_EQ(Tweens().Count(), 1u);  // the children play on the sequence's timeline

    Frames(3);
    EXPECT_NEAR(target.Value, 6, 1e-4);
    EXPECT_FLOAT_EQ(other, 1);
    Frames(5);  // 0.8 s: 0.1 s into the last tween, from 10 towards 0
    EXPECT_NEAR(target.Value, 10.0 * 2 / 3, 1e-3);
    Frames(2);
    EXPECT_FLOAT_EQ(target.Value, 0);
    // In frame 10 the last child completes before the sequence that holds it.
    EXPECT_THAT(events, ElementsAre("inserted@1", "joined@2", "a@5", "callback@7", "b@10", "sequence@10"));
}

TEST_F(TweenTest, KillByTargetReachesIntoSequences) {
    int completions = 0;
    auto sequence = Tweens().CreateSequence();
    sequence.Append(TweenValue(10, 1).OnComplete([&] { ++completions; })).AppendCallback([&] {
        ++completions;
    });
    Frames(2);
    // Stops the child at 0.2 s and drops its completion, while the sequence plays on to its
    // callback.
    Tweens().Kill(target);
    Frames(12);
    EXPECT_NEAR(target.Value, 2, 1e-4);
    EXPECT_EQ(completions, 1);  // the callback was not the target's
}

TEST_F(TweenTest, PathPassesThroughItsInnerPoints) {
    float value = -1;
    // The first and last points only shape the curve; it runs from 0 through 4 to 10. Half the
    // time ends the first of two stretches, at 4.
    Tweens().Path<float>(nullptr, {-5, 0, 4, 10, 20}, 1, [&](const float& v) { value = v; });
    Frames(5);
    EXPECT_NEAR(value, 4, 1e-4);
    Frames(5);
    EXPECT_NEAR(value, 10, 1e-4);
}

}  // namespace
