#pragma once
// SaveDataRanges: the bounds of loaded values that arithmetic follows. Time stamps lie between
// 0001-01-01 and 9999-12-31, so a sum or difference of two never overflows; counts are never
// negative and stay far below the int range. A value outside goes back to its fresh value and
// is listed as a problem, like a field that could not be read.
#include <cstdint>

#include "game/Utility/Save/SaveData.h"
#include "engine/Json/Json.h"

class SaveDataRanges {
public:
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    static constexpr int MaxCount = 1'000'000;

    static void Check(SaveData& save, engine::JsonProblems& problems);
};
