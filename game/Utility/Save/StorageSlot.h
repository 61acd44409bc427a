#pragma once
// StorageSlot: one place in the warehouse, the prison or the transport.
#include "game/Contraband/ContrabandType.h"

enum class SlotOccupation : int { None = 0, Contraband = 1, Inmate = 2 };

struct StorageSlot {
    SlotOccupation occupation = SlotOccupation::None;
    ContrabandType contrabandType = ContrabandType::None;

    template <class V>
    void Visit(V& v) {
        v("occupation", occupation);
        v("contrabandType", contrabandType);
    }
};
