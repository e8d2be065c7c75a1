/*
 * Compares easing curves at chosen points with values worked out from their formulas, then checks
 * the ends of every curve, including input outside the range from 0 to 1.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/Tween/Easing.h"

using Engine::Ease;
using Engine::Easing;

namespace {

struct EaseCase {
    Ease ease;
    float t;
    double expected;  // from the closed-form curve
};

// Enters the expected values of both back curves. InBack at 0.5 gives 0.25 * (1.35079 - 1.70158),
// about -0.0877, and OutBack mirrors it at about 1.0877, so results outside 0 to 1 are correct
// here.
constexpr double kBack = 1.70158;

class EaseFamilies : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseFamilies, MatchTheirClosedForms) {
    const auto& c = GetParam();
    EXPECT_NEAR(Easing::Evaluate(c.ease, c.t), c.expected, 1e-4);
}

// InOutCubic appears twice because its halves use different formulas: 4 * 0.25^3 = 0.0625 and 1 -
// 4 * 0.25^3 = 0.9375.
INSTANTIATE_TEST_SUITE_P(
    Curves, EaseFamilies,
    ::testing::Values(EaseCase{Ease::Linear, 0.3f, 0.3}, EaseCase{Ease::InQuad, 0.5f, 0.25},
                      EaseCase{Ease::OutQuad, 0.5f, 0.75}, EaseCase{Ease::InOutQuad, 0.25f, 0.125},
                      EaseCase{Ease::InCubic, 0.5f, 0.125}, EaseCase{Ease::OutCubic, 0.5f, 0.875},
                      EaseCase{Ease::InOutCubic, 0.25f, 0.0625}, EaseCase{Ease::InOutCubic, 0.75f, 0.9375},
                      EaseCase{Ease::InQuart, 0.5f, 0.0625}, EaseCase{Ease::OutQuart, 0.5f, 0.9375},
                      EaseCase{Ease::InSine, 0.5f, 1 - std::cos(std::numbers::pi / 4)},
                      EaseCase{Ease::OutSine, 0.5f, std::sin(std::numbers::pi / 4)},
                      EaseCase{Ease::InExpo, 0.5f, std::pow(2.0, -5)},
                      EaseCase{Ease::OutExpo, 0.5f, 1 - std::pow(2.0, -5)},
                      EaseCase{Ease::InBack, 0.5f, 0.25 * ((kBack + 1) * 0.5 - kBack)},
                      EaseCase{Ease::OutBack, 0.5f, 1 + 0.25 * ((kBack + 1) * -0.5 + kBack)},
                      EaseCase{Ease::OutElastic, 0.5f,
                               std::pow(2.0, -5) * std::sin((0.5 - 0.075) * 2 * std::numbers::pi / 0.3) + 1},
                      EaseCase{Ease::OutBounce, 0.5f, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75}));

TEST(EaseEnds, EveryCurveLandsExactlyOnZeroAndOne) {
    // Relies on the enumerators being consecutive from Linear to InOutBounce, so a curve placed
    // outside that range would go untested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(Easing::Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 1.0f), 1.0f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, -2.0f), 0.0f) << e;
        EXPECT_EQ(Easing::Evaluate(ease, 7.0f), 1.0f) << e;
        // NaN compares false with any bound, so clamping by comparison alone may let it through;
        // the result must still be 0.
        EXPECT_EQ(Easing::Evaluate(ease, std::nanf("")), 0.0f) << e;
    }
}

}  // namespace
