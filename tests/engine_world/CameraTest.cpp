/*
 * Checks an orthographic camera: the edges of its view, its conversions between world, screen and
 * viewport, the choice of the main camera and the clip planes. The expected values rest on a
 * fixture camera at z -10 that shows 10 units over 2000 pixels, which makes 200 pixels a unit.
 */
#include <gtest/gtest.h>

#include "SpriteWorldFixture.h"

using Engine::Vector3;

namespace {

class CameraTest : public SpriteWorldFixture {};

TEST_F(CameraTest, ViewEdgesFollowSizeAndAspectNotTheCameraPosition) {
    Engine::Transform::Of(Camera().Owner()).SetLocalPosition({3, -4, -10});  // x and y do not count
    EXPECT_FLOAT_EQ(Camera().Aspect(), 0.5f);
    EXPECT_FLOAT_EQ(Camera().Up(), 5);
    EXPECT_FLOAT_EQ(Camera().Down(), -5);
    EXPECT_FLOAT_EQ(Camera().Left(), -2.5f);
    EXPECT_FLOAT_EQ(Camera().Right(), 2.5f);
    Camera().SetOrthographicSize(4);
    Camera().SetPixelSize(2560, 1600);
    // Half the width is the size times the aspect: 4 * 2560 / 1600 = 6.4.
    EXPECT_FLOAT_EQ(Camera().Right(), 6.4f);
    EXPECT_FLOAT_EQ(Camera().Up(), 4);
}

TEST_F(CameraTest, ConvertsBetweenWorldScreenAndViewport) {
    // Screen pixels count from the bottom left: (0 + 2.5) * 200 = 500 and (0 + 5) * 200 = 1000.
    // The third value is the distance from the camera, 0 - (-10) = 10.
    EXPECT_VEC3_NEAR(Camera().WorldToScreenPoint({0, 0, 0}), (Vector3{500, 1000, 10}));
    EXPECT_VEC3_NEAR(Camera().WorldToScreenPoint({-2.5f, -5, -1}), (Vector3{0, 0, 9}));  // bottom-left
    EXPECT_VEC3_NEAR(Camera().ScreenToWorldPoint({1000, 2000, 10}), (Vector3{2.5f, 5, 0}));
    EXPECT_VEC3_NEAR(Camera().ViewportToWorldPoint({0.25f, 0.75f, 10}), (Vector3{-1.25f, 2.5f, 0}));
    EXPECT_VEC3_NEAR(Camera().WorldToViewportPoint({1.25f, -2.5f, 0}), (Vector3{0.75f, 0.25f, 10}));
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledMainCamera) {
    auto& second = World().CreateObject("Second").AddComponent<Engine::Camera>();
    EXPECT_EQ(Engine::Camera::Main(World()), &Camera());
    Camera().SetMain(false);
    EXPECT_EQ(Engine::Camera::Main(World()), &second);
    second.Owner().SetActive(false);
    EXPECT_EQ(Engine::Camera::Main(World()), nullptr);
}

TEST_F(CameraTest, ClipPlanesLimitTheDrawnDepths) {
    // Both planes are distances from the camera, so depths from -9.7 to 10 are drawn, ends
    // included.
    Camera().SetClipPlanes(0.3f, 20);  // camera at z = -10
    EXPECT_FALSE(Camera().InDepthRange(-9.8f));
    EXPECT_TRUE(Camera().InDepthRange(-9.7f));
    EXPECT_TRUE(Camera().InDepthRange(10));
    EXPECT_FALSE(Camera().InDepthRange(10.1f));
}

}  // namespace
