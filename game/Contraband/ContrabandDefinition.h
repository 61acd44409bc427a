#pragma once
// ContrabandDefinition: the name, icon and sale value of one kind of contraband.
#include <string>

#include "StandIns/StandInRecords.h"

struct ContrabandDefinition {
    ContrabandType type = ContrabandType::None;
    std::string name;  // text key
    std::string icon;
    int value = 0;     // money per item when a transport sells it

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("name", name);
        v("icon", icon);
        v("value", value);
    }
};
