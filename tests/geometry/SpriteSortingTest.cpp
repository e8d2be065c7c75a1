/*
 * Checks that the children of one parent are set 0.1 apart in depth in child order, starting from
 * the parent's own z. One test changes the direction, the parent's position and the order of the
 * children, runs a frame after each round of changes and reads the depths back; the other asks for
 * the same depths for plain positions, without any children.
 */
#include <vector>

#include "GeometryFixture.h"
#include "ui_toolkit/SpriteLayout/SpriteSorting.h"

namespace {

class SpriteSortingTest : public GeometryFixture {
protected:
    std::vector<float> Depths(Engine::GameObject& parent) {
        std::vector<float> depths;
        for (auto* child : parent.Children()) depths.push_back(Engine::Transform::Of(*child).Position().z);
        return depths;
    }
    static void ExpectDepths(const std::vector<float>& actual, const std::vector<float>& expected) {
        ASSERT_EQ(actual.size(), expected.size());
        for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-5) << i;
    }
};

TEST_F(SpriteSortingTest, ChildrenStepInDepthByChildOrderAndFollowTheDirection) {
    auto& hand = World().CreateObject("Hand");
    for (int i = 0; i < 3; ++i) Card("card" + std::to_string(i), &hand, {float(i), 1, 5});
    auto& sorting = hand.AddComponent<UiToolkit::SpriteSorting>();
    ExpectDepths(Depths(hand), {0, -0.1f, -0.2f});  // sorted at creation; later children nearer
    EXPECT_FLOAT_EQ(Engine::Transform::Of(*hand.Children()[2]).Position().x, 2);  // x and y stay

    sorting.PositiveDirection = true;
    Frame();
    ExpectDepths(Depths(hand), {0, 0.1f, 0.2f});

    Engine::Transform::Of(hand).SetPosition({0, 0, -1});
    Card("late", &hand);
    // The order becomes card1, card2, card0, late, and the steps are counted from the moved
    // parent: -1 + 2 × 0.1 puts card0 at -0.8.
    hand.Children()[0]->SetSiblingIndex(2);  // reordering counts as a change too
    Frame();
    ExpectDepths(Depths(hand), {-1, -0.9f, -0.8f, -0.7f});
    EXPECT_EQ(hand.Children()[2]->Name(), "card0");
}

TEST_F(SpriteSortingTest, SortPositionsGivesTheDepthsOfTheSameRule) {
    auto& hand = World().CreateObject("Hand");
    Engine::Transform::Of(hand).SetPosition({0, 0, 3});
    auto& sorting = hand.AddComponent<UiToolkit::SpriteSorting>();
    // The direction is left at its default, so the third position gets 3 - 2 × 0.1 = 2.8.
    const auto sorted = sorting.SortPositions({{1, 2}, {3, 4}, {5, 6}});
    ASSERT_EQ(sorted.size(), 3u);
    EXPECT_EQ(sorted[1].x, 3);
    EXPECT_EQ(sorted[1].y, 4);
    EXPECT_NEAR(sorted[0].z, 3, 1e-6);
    EXPECT_NEAR(sorted[2].z, 2.8f, 1e-6);
    EXPECT_TRUE(sorting.SortPositions({}).empty());
}

}  // namespace
