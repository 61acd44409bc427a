#pragma once
// ContrabandTypeChance: the integer weight of one contraband type.
#include "game/Contraband/ContrabandType.h"

struct ContrabandTypeChance {
    ContrabandType type = ContrabandType::None;
    int chance = 0;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("chance", chance);
    }
};
