#pragma once
// MinMax: the package's float range (the game has an integer range of its own).
namespace Korvane::Pelmo {

class MinMax {
public:
    float Min = 0;
    float Max = 0;

    float Get(float t) const { return Min + (Max - Min) * t; }  // t is not clamped
    float Get() const;  // t drawn from the engine's global random value in [0, 1]

    template <class V>
    void Visit(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

}  // namespace Korvane::Pelmo
