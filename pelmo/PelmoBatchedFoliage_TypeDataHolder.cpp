/*
 * Stores permissions as one bit per foliage type in each cell's mask. EnsureSize must have made
 * the cells first: outside the array, Allows answers false and SetAllowed changes nothing.
 */
#include "pelmo/PelmoBatchedFoliage_TypeDataHolder.h"

namespace Korvane::Pelmo {

bool PelmoBatchedFoliage_TypeDataHolder::EnsureSize(int width, int height) {
    size_t cells = width > 0 && height > 0 ? static_cast<size_t>(width) * static_cast<size_t>(height) : 0;
    // Only the cell count is compared, so 64 by 32 and 32 by 64 keep the same masks.
    if (Data.size() == cells) return false;
    Data.assign(cells, 0);
    return true;
}

int64_t PelmoBatchedFoliage_TypeDataHolder::TypeBit(int typeIndex) {
    // The shift is done unsigned so bit 63 stays defined.
    int bit = ((typeIndex % MaxTypes) + MaxTypes) % MaxTypes;
    return static_cast<int64_t>(uint64_t{1} << bit);
}

bool PelmoBatchedFoliage_TypeDataHolder::Allows(size_t cell, int typeIndex) const {
    return cell < Data.size() && (Data[cell] & TypeBit(typeIndex)) != 0;
}

void PelmoBatchedFoliage_TypeDataHolder::SetAllowed(size_t cell, int typeIndex, bool allowed) {
    if (cell >= Data.size()) return;
    if (allowed) Data[cell] |= TypeBit(typeIndex);
    else Data[cell] &= ~TypeBit(typeIndex);
}

}  // namespace Korvane::Pelmo
