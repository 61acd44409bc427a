#pragma once
// CargoData: one cargo line of a traveller.
#include <memory>
#include <vector>

#include "game/Contraband/ContrabandData.h"
#include "game/Contraband/ContrabandType.h"

class CargoData {
public:
    int typeId = 0;  // id of the CargoType
    int count = 0;   // cargo objects in the line
    ContrabandType contrabandType = ContrabandType::None;
    std::vector<bool> contrabandPlacement;  // one per object: it holds contraband
    std::vector<std::shared_ptr<ContrabandData>> contrabandData;  // one per object, shared with the scene

    template <class V>
    void Visit(V& v) {
        v("typeId", typeId);
        v("count", count);
        v("contrabandType", contrabandType);
        v("contrabandPlacement", contrabandPlacement);
        v("contrabandData", contrabandData);
    }
};
