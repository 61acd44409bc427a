#pragma once
// PelmoBatchedFoliage_TypeDataHolder: which foliage types may grow in each detail cell. One
// 64-bit mask per cell (x across the detail width, y across its height, element x + y * width);
// bit t allows type t, so at most 64 types can be told apart.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Resources/ScriptableObject.h"

namespace Korvane::Pelmo {

class PelmoBatchedFoliage_TypeDataHolder : public engine::ScriptableObject {
public:
    static constexpr int MaxTypes = 64;
    static constexpr const char* DefaultName = "Batched foliage data";

    std::vector<int64_t> Data;

    // Replaces Data by an all-zero array when it does not hold width * height masks; true when
    // it did so. A size that is not positive leaves no cells.
    bool EnsureSize(int width, int height);
    static size_t CellIndex(int x, int y, int width) {
        return static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width);
    }
    static int64_t TypeBit(int typeIndex);  // the bit of typeIndex modulo 64; negative indices too
    bool Allows(size_t cell, int typeIndex) const;
    void SetAllowed(size_t cell, int typeIndex, bool allowed);

    template <class V>
    void Visit(V& v) {
        v("Data", Data);
    }
};

}  // namespace Korvane::Pelmo
