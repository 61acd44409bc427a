// Trapezoid window: ramps, hard edges without smoothing, an empty window.
#include <gtest/gtest.h>

#include <cmath>

#include "pelmo/TrapezoidCurve.h"

using Korvane::Pelmo::TrapezoidCurve;

namespace {

struct Case {
    TrapezoidCurve curve;
    float x;
    float value;
};

TEST(TrapezoidCurve, GivesTheWindowValue) {
    const Case cases[] = {
        {{10, 20, 5}, 12.5f, 0.5f},  // half way up the lower ramp
        {{10, 20, 5}, 15, 1},        // well inside
        {{10, 20, 5}, 25, 0},        // outside
        {{10, 20, 5}, 19, 0.2f},     // on the upper ramp
        {{10, 20, 5}, 10, 0},        // on the edge
        {{10, 20, 0}, 10, 0},        // no smoothing: the edges are outside
        {{10, 20, 0}, 20, 0},
        {{10, 20, 0}, 10.001f, 1},   // and just inside is fully inside
        {{10, 20, 0}, 15, 1},
        {{10, 20, 0}, 9, 0},
        {{0, 0, 0}, 0, 0},           // the empty window
        {{20, 10, 0}, 15, 0},        // From above To admits nothing
        {{20, 10, 5}, 15, 0},
    };
    for (const Case& c : cases) {
        const float v = c.curve.GetValue(c.x);
        EXPECT_FALSE(std::isnan(v)) << c.curve.From << " " << c.curve.To << " " << c.curve.Smoothing << " at " << c.x;
        EXPECT_FLOAT_EQ(v, c.value) << c.curve.From << " " << c.curve.To << " " << c.curve.Smoothing << " at " << c.x;
    }
}

}  // namespace
