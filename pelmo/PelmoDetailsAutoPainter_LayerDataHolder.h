#pragma once
// PelmoDetailsAutoPainter_LayerDataHolder: the auto-painter's exclusion flags, one byte per
// detail cell; a non-zero byte makes every rule paint 0 there. Cell (x, y) is element
// x * detail height + y (x-major, unlike the foliage type masks).
#include <cstdint>
#include <vector>

#include "engine/Resources/ScriptableObject.h"

namespace Korvane::Pelmo {

class PelmoDetailsAutoPainter_LayerDataHolder : public engine::ScriptableObject {
public:
    static constexpr const char* DefaultName = "AutoPainter data";

    std::vector<uint8_t> Data;

    static size_t CellIndex(int x, int y, int detailHeight) {
        return static_cast<size_t>(x) * static_cast<size_t>(detailHeight) + static_cast<size_t>(y);
    }

    template <class V>
    void Visit(V& v) {
        v("Data", Data);
    }
};

}  // namespace Korvane::Pelmo
