#include <gtest/gtest.h>

#include "RenderedTableFixture.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "game/Animation/UiTableAnimBreakHeart.h"
#include "game/Animation/UiTableAnimShootTheMoon.h"
#include "game/View/GameView.h"

namespace {

// The overlays drawn over the dealt table, caught in the middle of their runs.
class TableOverlayShotTest : public RenderedTableFixture {
protected:
    // The colour drawn at a canvas point of the 1080 x 1920 reference screen.
    Engine::Color PixelAt(Engine::Ui::Vec2 canvasPoint) {
        return renderer.PixelAt(static_cast<int>(540 + canvasPoint.x), static_cast<int>(960 - canvasPoint.y));
    }
    void RunFor(double seconds) {
        for (double t = 0; t < seconds; t += FrameTime) Frame(FrameTime);
    }
};

TEST_F(TableOverlayShotTest, TheBrokenHeartAndTheMoonShowOverTheTable) {
    OpenScene();
    ASSERT_TRUE(PlayUntil([&] { return Game().PassStep() && !Busy(); }));
    Shot("overlay-before");
    const Engine::Ui::Vec2 feltPoint{0, 500};
    const Engine::Color felt = PixelAt(feltPoint);
    auto& heart = *scene.View->BreakHeart;
    Hearts::GameTasks::Instance()->Add(heart);
    Frame(FrameTime);
    ASSERT_FALSE(heart.IsDone());
    RunFor(heart.CurrentMotionUpTime() + heart.CurrentMotionBreakTime() / 2);
    ASSERT_TRUE(heart.LeftHeart->Owner().ActiveSelf());
    Shot("overlay-broken-heart");
    // The left half lies left of the centre: red there, over the felt.
    const Engine::Color left = PixelAt(heart.LeftHeart->AnchoredPosition());
    EXPECT_GT(left.r, 0.5f);
    EXPECT_LT(left.g, 0.3f);
    // The table beneath is dimmed while the overlay shows.
    EXPECT_LT(PixelAt(feltPoint).g, felt.g - 0.05f);
    RunFor(5);
    ASSERT_TRUE(heart.IsDone());

    auto& moon = *scene.View->ShootTheMoon;
    Hearts::GameTasks::Instance()->Add(moon);
    Frame(FrameTime);
    ASSERT_FALSE(moon.IsDone());
    RunFor(moon.CurrentMotionBeginTime() + moon.CurrentMotionCenterTime() * 0.2);
    Shot("overlay-shoot-the-moon");
    const Engine::Color moonLight = PixelAt(moon.Moon->AnchoredPosition());
    EXPECT_GT(moonLight.r, 0.8f);
    EXPECT_GT(moonLight.g, 0.7f);
    RunFor(5);
    EXPECT_TRUE(moon.IsDone());
}

}  // namespace
