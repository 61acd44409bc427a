#include "game/Tween/Easings.h"

#include <gtest/gtest.h>

namespace {
using F = Easings::Functions;

struct CurveCase {
    F function;
    float at0, at025, at05, at1;
};

// Values of each curve's formula at 0, 0.25, 0.5 and 1, worked out apart from the code.
const CurveCase curves[] = {
    {F::Linear, 0.0f, 0.25f, 0.5f, 1.0f},
    {F::QuadraticEaseIn, 0.0f, 0.0625f, 0.25f, 1.0f},
    {F::QuadraticEaseOut, 0.0f, 0.4375f, 0.75f, 1.0f},
    {F::QuadraticEaseInOut, 0.0f, 0.125f, 0.5f, 1.0f},
    {F::CubicEaseIn, 0.0f, 0.015625f, 0.125f, 1.0f},
    {F::CubicEaseOut, 0.0f, 0.578125f, 0.875f, 1.0f},
    {F::CubicEaseInOut, 0.0f, 0.0625f, 0.5f, 1.0f},
    {F::QuarticEaseIn, 0.0f, 0.00390625f, 0.0625f, 1.0f},
    {F::QuarticEaseOut, 0.0f, 0.6835938f, 0.9375f, 1.0f},
    {F::QuarticEaseInOut, 0.0f, 0.03125f, 0.5f, 1.0f},
    {F::QuinticEaseIn, 0.0f, 0.0009765625f, 0.03125f, 1.0f},
    {F::QuinticEaseOut, 0.0f, 0.7626953f, 0.96875f, 1.0f},
    {F::QuinticEaseInOut, 0.0f, 0.015625f, 0.5f, 1.0f},
    {F::SineEaseIn, 0.0f, 0.07612045f, 0.2928932f, 1.0f},
    {F::SineEaseOut, 0.0f, 0.3826834f, 0.7071068f, 1.0f},
    {F::SineEaseInOut, 0.0f, 0.1464466f, 0.5f, 1.0f},
    {F::CircularEaseIn, 0.0f, 0.03175416f, 0.1339746f, 1.0f},
    {F::CircularEaseOut, 0.0f, 0.6614378f, 0.8660254f, 1.0f},
    {F::CircularEaseInOut, 0.0f, 0.0669873f, 0.5f, 1.0f},
    {F::ExponentialEaseIn, 0.0f, 0.005524272f, 0.03125f, 1.0f},
    {F::ExponentialEaseOut, 0.0f, 0.8232233f, 0.96875f, 1.0f},
    {F::ExponentialEaseInOut, 0.0f, 0.015625f, 0.5f, 1.0f},
    {F::ElasticEaseIn, 0.0f, -0.005103761f, -0.0220971f, 1.0f},
    {F::ElasticEaseOut, 0.0f, 0.9323503f, 1.022097f, 1.0f},
    {F::ElasticEaseInOut, 0.0f, -0.01104855f, 0.5f, 1.0f},
    {F::BackEaseIn, 0.0f, -0.06413656f, -0.0876975f, 1.0f},
    {F::BackEaseOut, 0.0f, 0.8174097f, 1.087697f, 1.0f},
    {F::BackEaseInOut, 0.0f, -0.1875f, 0.5f, 1.0f},
    {F::BounceEaseIn, 0.0f, 0.04113637f, 0.28125f, 1.0f},
    {F::BounceEaseOut, 0.0f, 0.4726562f, 0.71875f, 1.0f},
    {F::BounceEaseInOut, 0.0f, 0.140625f, 0.5f, 1.0f},
};
}  // namespace

TEST(Easings, EveryCurveMatchesItsFormula) {
    static_assert(sizeof curves / sizeof curves[0] == 31);
    constexpr float tolerance = 1e-5f;  // single-precision sines and powers
    for (const auto& c : curves) {
        const int number = static_cast<int>(c.function);
        EXPECT_NEAR(Easings::Interpolate(0.0f, c.function), c.at0, tolerance) << number;
        EXPECT_NEAR(Easings::Interpolate(0.25f, c.function), c.at025, tolerance) << number;
        EXPECT_NEAR(Easings::Interpolate(0.5f, c.function), c.at05, tolerance) << number;
        EXPECT_NEAR(Easings::Interpolate(1.0f, c.function), c.at1, tolerance) << number;
    }
}

TEST(Easings, TableCoversEveryNumberInOrder) {
    for (int i = 0; i < 31; ++i) EXPECT_EQ(static_cast<int>(curves[i].function), i);
}

TEST(Easings, NumbersOutsideTheTableReturnTheProgress) {
    for (int number : {-1, 31, 1000}) {
        EXPECT_EQ(Easings::Interpolate(0.37f, static_cast<F>(number)), 0.37f) << number;
    }
}

TEST(Easings, KnownPointsAndOvershoot) {
    EXPECT_NEAR(Easings::BackEaseIn(0.5f), -0.0877f, 1e-4f);
    EXPECT_EQ(Easings::ExponentialEaseIn(0.0f), 0.0f);  // exact, not 2^-10
    EXPECT_EQ(Easings::ExponentialEaseOut(1.0f), 1.0f);
    EXPECT_GT(Easings::ElasticEaseOut(0.1f), 1.0f);
    EXPECT_GT(Easings::BackEaseOut(0.7f), 1.0f);
    // The InOut halves switch at exactly 0.5: the second formula applies there.
    EXPECT_EQ(Easings::QuadraticEaseInOut(0.5f), 0.5f);
    // The bounce pieces meet where they switch.
    EXPECT_NEAR(Easings::BounceEaseOut(4.0f / 11.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Easings::BounceEaseOut(8.0f / 11.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(Easings::BounceEaseOut(0.9f), 1.0f, 1e-5f);
    EXPECT_NEAR(Easings::BounceEaseOut(0.8f), 0.912243f, 1e-5f);
    EXPECT_NEAR(Easings::BounceEaseOut(0.95f), 0.973f, 1e-5f);
}
