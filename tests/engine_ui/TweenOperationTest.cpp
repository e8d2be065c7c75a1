/*
 * Plays the ready-made tween operations on UI rects, canvas groups, images and world transforms,
 * and checks the values part-way and at the end. Tests start tweens through Tweens(), step the
 * manual clock with Frames(), where ten frames make one second, and read the properties back from
 * the component.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/Tween/Easing.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/World/Transform.h"

using Engine::Ease;
using namespace Engine::Ui;

namespace {

class TweenOperationTest : public UiFixture {
protected:
    Engine::GameObject& panel = World().CreateObject("Panel");
    RectTransform& rect = panel.AddComponent<RectTransform>();
};

TEST_F(TweenOperationTest, RectPositionScaleRotationAndHeight) {
    rect.SetAnchoredPosition({0, -300});
    Tweens().MoveAnchoredY(rect, 0, 1).SetEase(Ease::InOutCubic);
    Tweens().Scale(rect, {2, 2}, 1).SetEase(Ease::OutBack);
    Tweens().RotateZ(rect, 90, 1);
    Tweens().Height(rect, 200, 0.5).SetIgnoreTimeScale();
    // At 0.3 s the one-second tweens are at 0.3, so the linear turn reads 90 * 0.3 = 27. The
    // half-second height is already at 0.6 and reads 160.
    Frames(3);
    const float cubic = Engine::Easing::Evaluate(Ease::InOutCubic, 0.3f);
    EXPECT_NEAR(rect.AnchoredPosition().y, -300 + 300 * cubic, 1e-3);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().x, 0);
    EXPECT_NEAR(rect.LocalScale().x, 1 + Engine::Easing::Evaluate(Ease::OutBack, 0.3f), 1e-4);
    EXPECT_NEAR(rect.RotationZ(), 27, 1e-3);
    EXPECT_NEAR(rect.Height(), 100 + 100 * 0.6, 1e-3);
    Frames(7);
    EXPECT_FLOAT_EQ(rect.AnchoredPosition().y, 0);
    EXPECT_FLOAT_EQ(rect.LocalScale().y, 2);
    EXPECT_FLOAT_EQ(rect.Height(), 200);
}

TEST_F(TweenOperationTest, AlphaOfGroupsAndGraphicsUnderAFrozenTimeScale) {
    auto& group = panel.AddComponent<CanvasGroup>();
    auto& image = panel.AddComponent<Image>();
    World().GetTime().SetTimeScale(0);
    Tweens().Alpha(group, 0, 0.5).SetIgnoreTimeScale();
    // Left on scaled time, so it stays at 1 while the group's tween runs.
    Tweens().Alpha(image, 0, 0.5);
    Frames(2);
    EXPECT_NEAR(group.Alpha(), 0.6, 1e-5);
    EXPECT_FLOAT_EQ(image.Alpha(), 1);
    EXPECT_NEAR(image.DrawColor().a, 0.6, 1e-5);  // the group's alpha multiplies the image's
}

TEST_F(TweenOperationTest, WorldMovesRotationsAndScale) {
    auto& card = World().CreateObject("Card").AddComponent<Engine::Transform>();
    Tweens().Move(card, {4, 2, -1}, 1).SetEase(Ease::OutQuad);
    Tweens().RotateAround(card, {0, 0, 1}, -170, 1);
    Tweens().Scale(card, {2, 2, 2}, 1);
    Frames(5);
    // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75, and 4 * 0.75 = 3.
    EXPECT_NEAR(card.Position().x, 3, 1e-4);
    EXPECT_NEAR(card.Position().z, -0.75, 1e-4);
    EXPECT_NEAR(card.LocalScale().y, 1.5, 1e-4);
    // Euler angles come back between 0 and 360, so -85 reads as 275.
    EXPECT_NEAR(card.LocalEulerAngles().z, 360 - 85, 1e-2);
    Frames(5);
    EXPECT_NEAR(card.LocalEulerAngles().z, 360 - 170, 1e-2);

    Tweens().RotateLocal(card, {0, 0, 90}, 1);
    Frames(5);
    // The turn starts from -170 read as 190 and covers 100 degrees down to 90, so half-way is 140.
    EXPECT_NEAR(card.LocalEulerAngles().z, 190 + (90 - 190) * 0.5, 1e-2);
}

}  // namespace
