#pragma once
// DividedSplat: one cached block of the terrain's splat weights, for the details auto-painter.
#include <vector>

namespace Korvane::Pelmo {

class DividedSplat {
public:
    std::vector<std::vector<std::vector<float>>> splat;  // [z][x][layer]
    int x = 0;
    int z = 0;
};

}  // namespace Korvane::Pelmo
