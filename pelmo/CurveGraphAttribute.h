#pragma once
// CurveGraphAttribute: the horizontal range an editor draws a TrapezoidCurve over; no effect at
// run time.
namespace Korvane::Pelmo {

struct CurveGraphAttribute {
    float Start = 0;
    float End = 100;
};

}  // namespace Korvane::Pelmo
