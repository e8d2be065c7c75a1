// The slot algorithm on its own: main coordinates along x, the cross coordinate in y.

#include <gtest/gtest.h>

#include <vector>

#include "ui_toolkit/SpriteLayout/SpriteLayoutUtility.h"

namespace {

using UiToolkit::SpriteLayoutAlignment;
using UiToolkit::SpriteLayoutUtility;
using UiToolkit::SpriteWorldContainer;

// Gives a container in which the cross coordinate is 0: the anchor lies midway between 1 and -1,
// and pivot 0.5 moves a 1.4-unit element by -0.7 + 0.7. An element is 1 unit long along the row,
// so the expected numbers in the table count elements.
SpriteWorldContainer Span(float start, float end, SpriteLayoutAlignment alignment, bool useFree = false) {
    SpriteWorldContainer c;
    c.Anchor = 0.5f;
    c.ContentPivot = 0.5f;
    c.WorldMin = 1;
    c.WorldMax = -1;
    c.ElementSize = 1.4f;
    c.ElementNormalSize = 1;
    c.NormalStartPos = start;
    c.NormalEndPos = end;
    c.ContentNormalAlignment = alignment;
    c.UseMaximumFreeSpace = useFree;
    c.ConvertToWorldPosition = [](float cross, float main) { return Engine::Vector2{main, cross}; };
    return c;
}

// expectedWeights holds the weights after the call, because GetPositions() writes grown weights
// back into the vector it is given.
struct SlotCase {
    const char* name;
    std::vector<float> weights;
    float start, end;
    SpriteLayoutAlignment alignment;
    bool useFree;
    std::vector<float> expectedMain;
    std::vector<float> expectedWeights;
};

constexpr auto L = SpriteLayoutAlignment::Left;
constexpr auto C = SpriteLayoutAlignment::Center;
constexpr auto R = SpriteLayoutAlignment::Right;

TEST(SpriteLayoutUtility, SlotsFollowWeightsSpanAndAlignment) {
    // A child's weight sets the step to the next one, and the last child counts as a whole
    // element: {0.2, 1, 1} from 0 gives 0.5, 0.7, 1.7. When the total is too long, the steps
    // shrink: five weights of 1 in a span of 3 use (3 - 1) / (5 - 1) = 0.5, and alignment stops
    // mattering. A single child has no step to shrink, so it keeps to its alignment even in a
    // short span.
    const SlotCase cases[] = {
        {"no children", {}, 0, 10, C, false, {}, {}},
        {"fits, centred", {1, 1, 1}, 0, 10, C, false, {4, 5, 6}, {1, 1, 1}},
        {"fits, left", {1, 1, 1}, 0, 10, L, false, {0.5f, 1.5f, 2.5f}, {1, 1, 1}},
        {"fits, right", {1, 1, 1}, 0, 10, R, false, {7.5f, 8.5f, 9.5f}, {1, 1, 1}},
        {"span runs backwards", {1, 1, 1}, 10, 0, L, false, {10.5f, 11.5f, 12.5f}, {1, 1, 1}},
        {"squeezed, left", {1, 1, 1, 1, 1}, 0, 3, L, false, {0.5f, 1, 1.5f, 2, 2.5f}, {1, 1, 1, 1, 1}},
        {"squeezed, centre", {1, 1, 1, 1, 1}, 0, 3, C, false, {0.5f, 1, 1.5f, 2, 2.5f}, {1, 1, 1, 1, 1}},
        {"squeezed, right", {1, 1, 1, 1, 1}, 0, 3, R, false, {0.5f, 1, 1.5f, 2, 2.5f}, {1, 1, 1, 1, 1}},
        {"exactly full counts as squeezed", {1, 1, 1}, 0, 3, R, false, {0.5f, 1.5f, 2.5f}, {1, 1, 1}},
        {"light first child pulls the second",
         {0.2f, 1, 1},
         0,
         10,
         L,
         false,
         {0.5f, 0.7f, 1.7f},
         {0.2f, 1, 1}},
        {"light last child still takes a whole element",
         {1, 1, 0.2f},
         0,
         10,
         C,
         false,
         {4, 5, 6},
         {1, 1, 0.2f}},
        {"free space grows light children to 1", {0.5f, 0.5f, 1}, 0, 10, C, true, {4, 5, 6}, {1, 1, 1}},
        {"free space shares a tight span",
         {0.5f, 0.5f, 1},
         0,
         2.5f,
         C,
         true,
         {0.5f, 1.25f, 2},
         {0.75f, 0.75f, 1}},
        {"free space leaves weights of 1 alone", {1, 1, 1}, 0, 10, C, true, {4, 5, 6}, {1, 1, 1}},
        {"weights of 0 stack on one slot", {0, 0, 0}, 0, 10, C, false, {5, 5, 5}, {0, 0, 0}},
        {"weights of 0 grow with free space", {0, 0, 0}, 0, 10, C, true, {4, 5, 6}, {1, 1, 0}},
        {"weights of 0 in a span below one element", {0, 0}, 0, 0.5f, C, false, {0.5f, 0.5f}, {0, 0}},
        {"one child, left, short span", {1}, 0, 0.5f, L, false, {0.5f}, {1}},
        {"one child, centre, short span", {1}, 0, 0.5f, C, false, {0.25f}, {1}},
        {"one child, right, short span", {1}, 0, 0.5f, R, false, {0}, {1}},
        {"one child that fits", {0.3f}, 0, 10, R, false, {9.5f}, {0.3f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> weights = c.weights;
        // With free space in use, the spare length goes to the children before the last whose
        // weight is below 1, up to a weight of 1: {0.5, 0.5, 1} takes 2 of 2.5, so each light one
        // gains 0.25 and the centres are 0.5, 1.25, 2. The last weight stays as given, since it
        // makes no step.
        const auto& slots =
            SpriteLayoutUtility::GetPositions(weights, Span(c.start, c.end, c.alignment, c.useFree));
        ASSERT_EQ(slots.size(), c.expectedMain.size());
        for (size_t i = 0; i < slots.size(); ++i) {
            EXPECT_NEAR(slots[i].x, c.expectedMain[i], 1e-5) << "slot " << i;
            EXPECT_NEAR(slots[i].y, 0, 1e-6) << "slot " << i;
        }
        ASSERT_EQ(weights.size(), c.expectedWeights.size());
        for (size_t i = 0; i < weights.size(); ++i) EXPECT_NEAR(weights[i], c.expectedWeights[i], 1e-6);
    }
}

TEST(SpriteLayoutUtility, CrossCoordinateFollowsAnchorAndPivot) {
    auto c = Span(0, 10, C);
    c.WorldMin = 5;  // top edge of a horizontal row
    c.WorldMax = -5;
    c.ElementSize = 2;
    c.Anchor = 0.25f;
    c.ContentPivot = 1;
    std::vector<float> weights = {1, 1};
    // 5 + 0.25 × (−10) + (−1 + 1 × 2)
    for (const auto& slot : SpriteLayoutUtility::GetPositions(weights, c)) EXPECT_FLOAT_EQ(slot.y, 3.5f);

    c.Anchor = 3;         // clamped to 1
    c.ContentPivot = -1;  // clamped to 0
    // Clamping leaves 5 + 1 × (-10) + (-1 + 0 × 2) = -6, so an element's centre can lie at most
    // half its size beyond the edge.
    for (const auto& slot : SpriteLayoutUtility::GetPositions(weights, c)) EXPECT_FLOAT_EQ(slot.y, -6);
}

TEST(SpriteLayoutUtility, ResultArrayIsSharedAndReusedForTheSameCount) {
    std::vector<float> weights = {1, 1, 1};
    const auto& first = SpriteLayoutUtility::GetPositions(weights, Span(0, 10, L));
    const auto* storage = first.data();
    // A caller that needs both results must copy the first before this call: equal counts reuse
    // the same storage, and the reference from the first call now shows the right-aligned slots
    // 7.5, 8.5, 9.5.
    const auto& second = SpriteLayoutUtility::GetPositions(weights, Span(0, 10, R));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.data(), storage);
    EXPECT_FLOAT_EQ(first[0].x, 7.5f);  // the earlier result is overwritten
}

TEST(SpriteLayoutUtility, ApproximatelyUsesARelativeTolerance) {
    // A gap of 0.5 is 5e-7 of a million and passes, while 1e-4 of 1 does not. Near 0 the tolerance
    // shrinks too, so even 1e-30 differs from 0.
    EXPECT_TRUE(SpriteLayoutUtility::Approximately(1000000, 1000000.5f));
    EXPECT_FALSE(SpriteLayoutUtility::Approximately(1, 1.0001f));
    EXPECT_TRUE(SpriteLayoutUtility::Approximately(0, 0));
    EXPECT_FALSE(SpriteLayoutUtility::Approximately(0, 1e-30f));
}

}  // namespace
