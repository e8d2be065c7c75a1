/*
 * Steps the table frame by frame to measure how long animations last, when a turning card changes
 * its picture, how wide a card is drawn and when its gray tint is applied. The timing tests start
 * a probe animation that does nothing but finish after a set time, then run frames and ask whether
 * it is done. The card tests take a real view from the scene and read its sprite, transform and
 * colour between frames. Slow mode and time scale are static, so TearDown must reset them for
 * later tests.
 */
#include <gtest/gtest.h>

#include "RenderedTableFixture.h"
#include "game/Animation/GameAnim.h"
#include "game/View/HandView.h"
#include "ui_toolkit/Screen/ScreenHelper.h"

namespace {

using HeartsLogic::Card;

// Ends after its normal (1 s) or slow (3 s) time, or after `Fixed` when set.
class ProbeAnim : public Hearts::GameAnim {
    ENGINE_TYPE_NAME("Tests.ProbeAnim")
public:
    std::optional<float> Fixed;
    float current = 0;

protected:
    void OnScaleTime() override { current = Pick(1, 3); }
    // A `Fixed` of zero counts as set, because the optional is tested for presence and not for its
    // value.
    void OnStartAnimation() override { FinishAnimationIn(Fixed ? *Fixed : current); }
};

class CardMotionTest : public RenderedTableFixture {
protected:
    void SetUp() override {
        OpenScene();
        probe = &World().CreateObject("Probe").AddComponent<ProbeAnim>();
    }
    void TearDown() override {
        Hearts::GameAnim::IsSlowMode = false;
        Hearts::GameAnim::TimeScale = 1;
    }
    // Seconds of table time until the probe reports done.
    double TimeToDone() {
        double t = 0;
        // The limit of 10 s ends the loop for a probe that never finishes; the time returned then
        // misses the expected one.
        while (!probe->IsDone() && t < 10) {
            Frame(0.01);
            t += 0.01;
        }
        return t;
    }
    ProbeAnim* probe = nullptr;
};

TEST_F(CardMotionTest, AnimationTimesFollowTheSlowOptionAndTheTimeScaleFixedAtTheStart) {
    struct Case {
        bool Slow;
        float Scale;
        double Seconds;
    };
    for (const Case& c :
         {Case{false, 1, 1}, Case{true, 1, 3}, Case{false, 0.2f, 0.2}, Case{true, 0.2f, 0.6}}) {
        Hearts::GameAnim::IsSlowMode = c.Slow;
        Hearts::GameAnim::TimeScale = c.Scale;
        // The time is fixed here: in the last case 3 s times 0.2 gives 0.6 s.
        probe->StartTask();
        // Switching the option during the run does not change it.
        Hearts::GameAnim::IsSlowMode = !c.Slow;
        EXPECT_NEAR(TimeToDone(), c.Seconds, 0.015) << c.Slow << " " << c.Scale;
    }
}

TEST_F(CardMotionTest, FinishingInNoTimeEndsOnTheNextTweenStepNotInsideTheCall) {
    for (float seconds : {0.0f, -1.0f}) {
        probe->Fixed = seconds;
        probe->StartTask();
        EXPECT_FALSE(probe->IsDone()) << seconds;
        Frame(0.01);
        EXPECT_TRUE(probe->IsDone()) << seconds;
    }
}

TEST_F(CardMotionTest, ATurnShowsTheNewSideAfterATenthOfItsTime) {
    ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && !Busy(); }));
    Hearts::CardView& view = ViewOf(Game().Players()[1].Hand()[0]);
    ASSERT_TRUE(view.IsHidden);
    ASSERT_TRUE(view.front && view.back);
    view.Rotate({0, 0, 90}, false, 0.5f);
    // A tenth of 0.5 s is 0.05 s, so the back still shows at 0.04 s and the front at 0.06 s.
    Frame(0.04);
    EXPECT_EQ(view.Renderer->GetSprite()->Name(), view.back->Name());
    Frame(0.02);
    EXPECT_EQ(view.Renderer->GetSprite()->Name(), view.front->Name());
    for (int i = 0; i < 10; ++i) Frame(0.05);
    EXPECT_NEAR(Engine::Transform::Of(view.Owner()).LocalEulerAngles().z, 90, 1e-3f);
}

TEST_F(CardMotionTest, ACardIsAFifthOfThePortraitWidthOrSo) {
    Hearts::CardView& view = *Hearts::CardViewRegistry::Instance()->GetAll().front();
    view.Scale();
    const float width = view.front->WorldWidth() * Engine::Transform::Of(view.Owner()).LocalScale().x;
    EXPECT_NEAR(width, UiToolkit::ScreenHelper::GetScreenWorldSize(World()).x / 4.8f, 1e-4f);
}

TEST_F(CardMotionTest, TheGrayTintFollowsTheFlagAFrameLateAndOnlyOnAChange) {
    Hearts::CardView& view = *Hearts::CardViewRegistry::Instance()->GetAll().front();
    Frame(0.01);
    view.IsGrayed = true;
    EXPECT_EQ(view.Renderer->GetColor(), Hearts::TableLook::NormalColor);
    Frame(0.01);
    EXPECT_EQ(view.Renderer->GetColor(), Hearts::TableLook::GrayedColor);
    const Engine::Color other{1, 0, 0, 1};
    // A colour set from outside stays while the flag is unchanged; a view that wrote its tint
    // every frame would paint over it.
    view.Renderer->SetColor(other);
    Frame(0.01);
    EXPECT_EQ(view.Renderer->GetColor(), other);
    view.IsGrayed = false;
    Frame(0.01);
    EXPECT_EQ(view.Renderer->GetColor(), Hearts::TableLook::NormalColor);
}

}  // namespace
