#pragma once
// Integer and float ranges authored in data assets.

struct MinMax {
    int min = 0;
    int max = 0;

    int GetRandom() const;           // in [min, max)
    int GetRandomInclusive() const;  // in [min, max]

    template <class V>
    void Visit(V& v) {
        v("min", min);
        v("max", max);
    }
};

struct MinMaxFloat {
    float min = 0.0f;
    float max = 0.0f;

    float Delta() const { return max - min; }
    float Lerp(float t) const;  // t clamped to 0..1

    template <class V>
    void Visit(V& v) {
        v("min", min);
        v("max", max);
    }
};
