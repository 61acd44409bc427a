#pragma once
// Gradient: colours along 0..1, blended linearly between keys sorted by time. Before the first
// key and after the last the end colours hold; without keys it is white.
#include <vector>

#include "engine/Render/Color.h"

namespace engine {

class GradientKey {
public:
    float time = 0;
    Color color = Color::White();

    template <class V>
    void Visit(V& v) {
        v("time", time);
        v("color", color);
    }
};

class Gradient {
public:
    std::vector<GradientKey> keys;  // by time, ascending

    Color Evaluate(float t) const;

    template <class V>
    void Visit(V& v) {
        v("keys", keys);
    }
};

}  // namespace engine
