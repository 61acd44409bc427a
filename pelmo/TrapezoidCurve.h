#pragma once
// TrapezoidCurve: a window over x. 1 well inside [From, To], ramping linearly to 0 over a band
// of width Smoothing inside each edge, 0 outside. Smoothing 0 gives hard edges.
namespace Korvane::Pelmo {

struct TrapezoidCurve {
    float From = 0, To = 0, Smoothing = 0;

    float GetValue(float x) const;  // smoothing 0: 1 strictly inside, 0 outside; never NaN

    template <class V>
    void Visit(V& v) {
        v("From", From);
        v("To", To);
        v("Smoothing", Smoothing);
    }
};

}  // namespace Korvane::Pelmo
