/*
 * Plays two table overlays, the breaking heart and the moon with the wolf, and checks their
 * positions, opacity, sounds and events. The fixture builds both under one canvas, and a listener
 * logs each show or hide event with the animation's done flag at that moment. A test calls
 * StartTask, advances time in fixed steps to just past a phase's end and reads the state there.
 * Slow mode and the time scale are static, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "SoundLog.h"
#include "WorldFixture.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "game/Animation/TableTweens.h"
#include "game/Animation/UiTableAnimBreakHeart.h"
#include "game/Animation/UiTableAnimShootTheMoon.h"
#include "game/Events/IAnimationBreakHeartsShow.h"
#include "game/Events/IAnimationShootTheMoonShow.h"
#include "game/Events/GameEventsDispatcher.h"

namespace {

using Hearts::GameAnim;
using Hearts::UiTableAnimBreakHeart;
using Hearts::UiTableAnimShootTheMoon;

// What each overlay event said, and whether its animation was done at that moment.
class OverlayListener : public Engine::Component,
                        public Hearts::IAnimationBreakHeartsShow,
                        public Hearts::IAnimationShootTheMoonShow {
    ENGINE_TYPE_NAME("Test.OverlayListener")
public:
    struct Seen {
        bool visible;
        bool done;
    };
    GameAnim* Heart = nullptr;
    GameAnim* Moon = nullptr;
    std::vector<Seen> heart, moon;

    void OnAnimationBreakHeartsShow(bool visible) override { heart.push_back({visible, Heart->IsDone()}); }
    void OnAnimationShootTheMoonShow(bool visible) override { moon.push_back({visible, Moon->IsDone()}); }

protected:
    void Awake() override { Hearts::GameEventsDispatcher::Instance()->Subscribe(*this); }
};

class OverlayAnimTest : public WorldFixture {
protected:
    static constexpr double Step = 1.0 / 240;

    // Order matters: the dispatcher exists before the listener subscribes in Awake, the canvas has
    // its rect and screen size before the animations build under it, and the listener gets its two
    // pointers before any event can make it read them.
    OverlayAnimTest() {
        World().CreateObject("GameEventsDispatcher").AddComponent<Hearts::GameEventsDispatcher>();
        World().CreateObject("TableTweens").AddComponent<Hearts::TableTweens>();
        auto& canvasObject = World().CreateObject("UiCanvas");
        canvasRect = &canvasObject.AddComponent<Engine::Ui::RectTransform>();
        canvas = &canvasObject.AddComponent<Engine::Ui::Canvas>();
        canvas->SetScreenSize({1080, 1920});
        heart = &World().CreateObject("BreakHeart").AddComponent<UiTableAnimBreakHeart>();
        heart->Build(canvasObject);
        moon = &World().CreateObject("ShootTheMoon").AddComponent<UiTableAnimShootTheMoon>();
        moon->Build(canvasObject);
        listener = &World().CreateObject("Listener").AddComponent<OverlayListener>();
        listener->Heart = heart;
        listener->Moon = moon;
    }
    // Static settings outlive the fixture and would otherwise slow or scale the next test in the
    // same process.
    ~OverlayAnimTest() override {
        GameAnim::IsSlowMode = false;
        GameAnim::TimeScale = 1;
    }

    // Runs frames until the animation is done; the time it took.
    double RunToEnd(GameAnim& anim, double limit = 20) {
        // The result is a whole number of frames, 0 if the animation is already done. Reaching the
        // limit is not reported, so callers assert IsDone or compare the time afterwards.
        double elapsed = 0;
        while (!anim.IsDone() && elapsed < limit) {
            Frame(Step);
            elapsed += Step;
        }
        return elapsed;
    }
    void Run(double seconds) {
        // Stopping half a step early absorbs rounding in the summed time: a request for three
        // steps runs frames at 0, 1 and 2 steps and ends at 3, which is not below 2.5.
        for (double t = 0; t < seconds - Step / 2; t += Step) Frame(Step);
    }

    Engine::Ui::RectTransform* canvasRect = nullptr;
    Engine::Ui::Canvas* canvas = nullptr;
    UiTableAnimBreakHeart* heart = nullptr;
    UiTableAnimShootTheMoon* moon = nullptr;
    OverlayListener* listener = nullptr;
    SoundLog sounds{World()};
};

void ExpectAt(const Engine::Ui::RectTransform& rect, Engine::Ui::Vec2 at) {
    EXPECT_NEAR(rect.AnchoredPosition().x, at.x, 0.5f);
    EXPECT_NEAR(rect.AnchoredPosition().y, at.y, 0.5f);
}

// Brings an angle into one turn from 0, so two notations of one direction compare equal. The inner
// fmod keeps the sign, hence the added turn: -10 becomes 350, and 370 becomes 10, then 370, then
// 10.
float Positive(float degrees) {
    return std::fmod(std::fmod(degrees, 360.0f) + 360.0f, 360.0f);
}

TEST_F(OverlayAnimTest, TheHeartRisesBreaksRestsAndFallsAway) {
    Frame(Step);
    heart->StartTask();
    EXPECT_TRUE(heart->Content->ActiveSelf());
    EXPECT_FLOAT_EQ(heart->ContentCanvasGroup->Alpha(), heart->InitialAlpha);
    ExpectAt(*heart->Heart, heart->HeartInitPos->AnchoredPosition());
    EXPECT_FALSE(heart->LeftHeart->Owner().ActiveSelf());
    EXPECT_FALSE(heart->RightHeart->Owner().ActiveSelf());
    // No frame has run since StartTask, so the show event must be sent within that call.
    ASSERT_EQ(listener->heart.size(), 1u);
    EXPECT_TRUE(listener->heart[0].visible);
    EXPECT_TRUE(sounds.Played().empty());

    // The rise ends at the end marker with full alpha; the break swaps the heart for its halves.
    Run(heart->CurrentMotionUpTime() + 2 * Step);
    EXPECT_FALSE(heart->Heart->Owner().ActiveSelf());
    EXPECT_TRUE(heart->LeftHeart->Owner().ActiveSelf());
    EXPECT_TRUE(heart->RightHeart->Owner().ActiveSelf());
    EXPECT_NEAR(heart->ContentCanvasGroup->Alpha(), 1, 1e-3);
    EXPECT_EQ(sounds.Played(), std::vector<std::string>{"HeartsBroken"});

    // After the break the halves rest on their end markers, turned as those are.
    Run(heart->CurrentMotionBreakTime() + 2 * Step);
    for (auto [half, end] : {std::pair{heart->LeftHeart, heart->LeftHeartEndPos},
                             std::pair{heart->RightHeart, heart->RightHeartEndPos}}) {
        ExpectAt(*half, end->AnchoredPosition());
        EXPECT_NEAR(Positive(half->RotationZ()), Positive(end->RotationZ()), 0.01f);
    }
    // ...turned the short way: the right half turns clockwise by a small angle, not almost a full turn.
    EXPECT_LT(std::abs(heart->RightHeart->RotationZ()), 90);

    // During the pause nothing moves and the overlay stays opaque.
    Run(heart->CurrentMotionDownDelay() / 2);
    EXPECT_NEAR(heart->ContentCanvasGroup->Alpha(), 1, 1e-3);
    ExpectAt(*heart->LeftHeart, heart->LeftHeartEndPos->AnchoredPosition());

    RunToEnd(*heart);
    ASSERT_TRUE(heart->IsDone());
    const float height = canvasRect->Height();
    // A half's fall ends one canvas height plus its own height below its anchor: with a canvas
    // 1920 high and a half 300 high, at -2220.
    for (auto* half : {heart->LeftHeart, heart->RightHeart})
        EXPECT_NEAR(half->AnchoredPosition().y, -height - half->Height(), 0.5f);
    EXPECT_NEAR(heart->ContentCanvasGroup->Alpha(), 0, 1e-3);
    EXPECT_FALSE(heart->Content->ActiveSelf());
    ASSERT_EQ(listener->heart.size(), 2u);
    EXPECT_FALSE(listener->heart[1].visible);
    // The flag was read inside the callback, so the run must be marked done before the hide event
    // goes out.
    EXPECT_TRUE(listener->heart[1].done) << "listeners see the overlay finished";
    EXPECT_FALSE(listener->heart[0].done);
}

TEST_F(OverlayAnimTest, TheHalvesStartFromTheirMarkersWhateverTheLastRunLeft) {
    Frame(Step);
    heart->StartTask();
    RunToEnd(*heart);
    ASSERT_TRUE(heart->IsDone());
    // The first run left the halves fallen and turned; this second start on the same object shows
    // whether the break puts them back.
    heart->StartTask();
    Run(heart->CurrentMotionUpTime() + 2 * Step);
    // Just after the break began: near the start markers, not where the last fall left them.
    for (auto [half, start] : {std::pair{heart->LeftHeart, heart->LeftHeartInitialPos},
                               std::pair{heart->RightHeart, heart->RightHeartInitialPos}}) {
        // The margins are wide because the break has already moved the halves for a frame or two.
        EXPECT_NEAR(half->AnchoredPosition().y, start->AnchoredPosition().y, 40);
        EXPECT_LT(std::abs(half->RotationZ()), 10);
    }
}

// Every phase, the pause included, takes the slow value in slow mode and is scaled by the time scale.
TEST_F(OverlayAnimTest, RunLengthsFollowTheSlowOptionAndTheTimeScale) {
    struct Case {
        bool slow;
        float scale;
    };
    for (Case c : {Case{false, 1}, Case{true, 1}, Case{false, 0.2f}, Case{true, 0.2f}}) {
        SCOPED_TRACE(testing::Message() << "slow " << c.slow << " scale " << c.scale);
        GameAnim::IsSlowMode = c.slow;
        GameAnim::TimeScale = c.scale;
        // Summed from the plain fields, not the Current getters, so the slow choice and the
        // scaling are tested rather than repeated. Phases of 2 s in all at scale 0.2 must take 0.4
        // s.
        const float heartLength =
            c.scale * (c.slow ? heart->SlowMotionUpTime + heart->SlowMotionBreakTime +
                                    heart->SlowMotionDownDelay + heart->SlowMotionDownTime
                              : heart->MotionUpTime + heart->MotionBreakTime + heart->MotionDownDelay +
                                    heart->MotionDownTime);
        const float moonLength =
            c.scale *
            (c.slow ? moon->SlowMotionBeginTime + moon->SlowMotionCenterTime + moon->SlowMotionFinishTime
                    : moon->MotionBeginTime + moon->MotionCenterTime + moon->MotionFinishTime);
        Frame(Step);
        heart->StartTask();
        // A phase that starts from a completion waits for the next tween step: one frame each at most.
        EXPECT_NEAR(RunToEnd(*heart), heartLength, 5 * Step);
        moon->StartTask();
        EXPECT_NEAR(RunToEnd(*moon), moonLength, 4 * Step);
    }
    // With equal pauses the slow cases could not tell which of the two was used.
    EXPECT_NE(heart->SlowMotionDownDelay, heart->MotionDownDelay);
}

TEST_F(OverlayAnimTest, MoonAndWolfEnterCrossAndLeaveOutsideTheOverlay) {
    // Portrait and landscape, since the outside positions follow the canvas width. Both passes
    // reuse one animation, so the event log and the sounds are emptied first.
    for (Engine::Ui::Vec2 screen : {Engine::Ui::Vec2{1080, 1920}, Engine::Ui::Vec2{2400, 1080}}) {
        SCOPED_TRACE(screen.x);
        canvas->SetScreenSize(screen);
        listener->moon.clear();
        sounds.Clear();
        Frame(Step);
        const float width = canvasRect->Width();
        // Distance from the centre at which the picture's near edge just touches the canvas edge:
        // a width of 1080 and a picture 400 wide give 540 + 200 = 740.
        auto outside = [&](const Engine::Ui::RectTransform& picture) {
            return width / 2 + picture.Width() / 2;
        };
        moon->StartTask();
        ExpectAt(*moon->Moon, {-outside(*moon->Moon), 0});
        ExpectAt(*moon->Wolf, {outside(*moon->Wolf), 0});
        EXPECT_FLOAT_EQ(moon->ContentCanvasGroup->Alpha(), 0);
        ASSERT_EQ(listener->moon.size(), 1u);
        EXPECT_TRUE(listener->moon[0].visible);

        Run(moon->CurrentMotionBeginTime() + 2 * Step);
        EXPECT_EQ(sounds.Played(), std::vector<std::string>{"ShootTheMoon"});
        Run(moon->CurrentMotionCenterTime() + Step);
        // The two have crossed: the moon came from the left and now stands right of the centre,
        // the wolf the other way round.
        ExpectAt(*moon->Moon, {moon->CenterSize / 2, 0});
        ExpectAt(*moon->Wolf, {-moon->CenterSize / 2, 0});

        RunToEnd(*moon);
        ASSERT_TRUE(moon->IsDone());
        ExpectAt(*moon->Moon, {outside(*moon->Moon), 0});
        ExpectAt(*moon->Wolf, {-outside(*moon->Wolf), 0});
        EXPECT_FALSE(moon->Content->ActiveSelf());
        ASSERT_EQ(listener->moon.size(), 2u);
        EXPECT_FALSE(listener->moon[1].visible);
        EXPECT_TRUE(listener->moon[1].done);
    }
}

}  // namespace
