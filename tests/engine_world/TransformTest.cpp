/*
 * Pins down the conventions of the rotation and transform maths: the order of Euler turns, how a
 * child's placement follows from its parent's, and what changing the parent keeps. The quaternion
 * tests work on plain values, while the transform tests build small object trees in the fixture's
 * world and reach each placement through Transform::Of. Expected vectors are worked out by hand
 * from the local values, so a swapped multiplication order shows up as a wrong axis or sign.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "SpriteWorldFixture.h"
#include "engine/Math/Quaternion.h"

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

namespace {

struct EulerCase {
    const char* name;
    Vector3 degrees;
};

class EulerRoundTrip : public ::testing::TestWithParam<EulerCase> {};

TEST_P(EulerRoundTrip, EulerAnglesGiveTheSameRotationBack) {
    const Quaternion q = Quaternion::Euler(GetParam().degrees);
    const Quaternion back = Quaternion::Euler(q.EulerAngles());
    // Compares the rotations, not the angles, because different triples can mean one rotation.
    // With x at 90 the y and z turns share an axis, and only their combination can be recovered.
    EXPECT_LT(Quaternion::Angle(q, back), 0.01f);
    const Vector3 e = q.EulerAngles();
    for (float angle : {e.x, e.y, e.z}) {
        // Angles come back in the range from 0 up to but not including 360, so an input of -30 may
        // not return as -30.
        EXPECT_GE(angle, 0.0f);
        EXPECT_LT(angle, 360.0f);
    }
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Angles, EulerRoundTrip,
                         ::testing::Values(EulerCase{"None", {0, 0, 0}}, EulerCase{"TiltY", {0, 60, 0}},
                                           EulerCase{"Negative", {-30, -170, -45}},
                                           EulerCase{"AllAxes", {20, 130, 250}},
                                           EulerCase{"GimbalUp", {90, 30, 0}},
                                           EulerCase{"GimbalDown", {270, 10, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Quaternion, EulerTurnsAboutZThenXThenY) {
    // z 90 takes x to y; x 90 then takes y to z; y 90 then takes z to x.
    EXPECT_VEC3_NEAR(Quaternion::Euler({90, 90, 90}).Rotate({1, 0, 0}), (Vector3{1, 0, 0}));
    EXPECT_VEC3_NEAR(Quaternion::Euler({0, 0, 90}).Rotate({1, 0, 0}), (Vector3{0, 1, 0}));
    EXPECT_VEC3_NEAR(Quaternion::Euler({90, 0, 90}).Rotate({1, 0, 0}), (Vector3{0, 0, 1}));
}

class TransformTest : public SpriteWorldFixture {};

TEST_F(TransformTest, ChildPlacementFollowsParentPositionRotationAndScale) {
    auto& parent = World().CreateObject("Parent");
    auto& child = World().CreateObject("Child", &parent);
    Transform& p = Transform::Of(parent);
    Transform& c = Transform::Of(child);
    p.SetLocalPosition({1, 2, 3});
    p.SetLocalEulerAngles({0, 0, 90});
    p.SetLocalScale({2, 2, 2});
    c.SetLocalPosition({1, 0, 0});
    // Scale, then turn, then move: (1, 0, 0) doubles to (2, 0, 0), the z turn makes it (0, 2, 0),
    // and adding (1, 2, 3) gives (1, 4, 3).
    EXPECT_VEC3_NEAR(c.Position(), (Vector3{1, 4, 3}));
    EXPECT_VEC3_NEAR(c.LossyScale(), (Vector3{2, 2, 2}));
    EXPECT_NEAR(c.EulerAngles().z, 90, 1e-3);

    c.SetPosition({0, 0, 3});
    // The same steps undone in reverse: (0, 0, 3) less (1, 2, 3) is (-1, -2, 0), turning back by
    // 90 gives (-2, 1, 0), and halving gives (-1, 0.5, 0).
    EXPECT_VEC3_NEAR(c.LocalPosition(), (Vector3{-1, 0.5f, 0}));
    EXPECT_VEC3_NEAR(c.InverseTransformPoint(c.TransformPoint({0.25f, -1, 2})), (Vector3{0.25f, -1, 2}));
}

TEST_F(TransformTest, ReparentingKeepsTheWorldPlacementOnlyWhenAsked) {
    auto& table = World().CreateObject("Table");
    auto& pile = World().CreateObject("Pile");
    auto& card = World().CreateObject("Card", &table);
    Transform::Of(table).SetLocalPosition({-1, 0, 0});
    Transform::Of(pile).SetLocalPosition({2, 3, 0});
    Transform::Of(pile).SetLocalEulerAngles({0, 0, 45});
    Transform::Of(pile).SetLocalScale({0.5f, 0.5f, 1});
    Transform& t = Transform::Of(card);
    t.SetLocalPosition({1, 1, -0.2f});
    t.SetLocalEulerAngles({0, 30, 0});

    const Vector3 world = t.Position();
    const Quaternion rotation = t.Rotation();
    t.SetParent(&Transform::Of(pile));
    EXPECT_EQ(card.Parent(), &pile);
    EXPECT_VEC3_NEAR(t.Position(), world);
    EXPECT_LT(Quaternion::Angle(t.Rotation(), rotation), 0.01f);
    // The pile halves x and y, so the card's own scale has to make up for it to stay at 1 in the
    // world.
    EXPECT_VEC3_NEAR(t.LossyScale(), (Vector3{1, 1, 1}));

    t.SetParent(nullptr);  // to the root, still in place
    EXPECT_EQ(card.Parent(), nullptr);
    EXPECT_VEC3_NEAR(t.Position(), world);
    EXPECT_VEC3_NEAR(t.LocalPosition(), world);

    t.SetParent(&Transform::Of(table), false);  // local values kept, so it moves with its new parent
    // At the root the local position had become the world one, (0, 1, -0.2). The table neither
    // turns nor scales, so keeping those values under it only adds its offset, giving (-1, 1,
    // -0.2).
    EXPECT_VEC3_NEAR(t.Position(), (world + Vector3{-1, 0, 0}));
}

TEST_F(TransformTest, RotateTurnsAboutTheObjectsOwnAxis) {
    auto& card = World().CreateObject("Card");
    Transform& t = Transform::Of(card);
    t.SetLocalEulerAngles({0, 0, 90});
    t.Rotate({0, 1, 0}, 60);  // about its own y, which points along world -x
    const float c = std::cos(60 * 3.14159265f / 180), s = std::sin(60 * 3.14159265f / 180);
    // A turn about the world's y would leave this vector at (0, 1, 0), so the result tells the two
    // kinds of turn apart.
    EXPECT_VEC3_NEAR(t.Rotation().Rotate({1, 0, 0}), (Vector3{0, c, -s}));
    // About its own z: its facing stays where the two earlier turns put it.
    t.Rotate({0, 0, 1}, -170);
    // The right-hand factor acts first, which is why a turn about the object's own axis is
    // multiplied on the right. The -170 turn is left out of the expected value because it cannot
    // move the z axis it turns about.
    EXPECT_VEC3_NEAR(
        t.Rotation().Rotate({0, 0, 1}),
        (Quaternion::Euler({0, 0, 90}) * Quaternion::AngleAxis(60, {0, 1, 0})).Rotate({0, 0, 1}));
}

TEST_F(TransformTest, AnObjectWithoutATransformPassesItsParentsOn) {
    auto& root = World().CreateObject("Root");
    auto& plain = World().CreateObject("Plain", &root);
    auto& leaf = World().CreateObject("Leaf", &plain);
    Transform::Of(root).SetLocalPosition({1, 1, 0});
    Transform::Of(leaf).SetLocalPosition({1, 0, 0});
    // The search for a parent skips the plain object between them and returns the nearest
    // transform above, so the leaf's offset adds straight to the root's.
    EXPECT_EQ(Transform::Of(leaf).Parent(), &Transform::Of(root));
    EXPECT_VEC3_NEAR(Transform::Of(leaf).Position(), (Vector3{2, 1, 0}));
}

}  // namespace
