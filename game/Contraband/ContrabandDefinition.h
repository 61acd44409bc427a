#pragma once
// ContrabandDefinition: name, icon and sale value of one contraband kind.
#include <string>

#include "game/Contraband/ContrabandType.h"

struct ContrabandDefinition {
    ContrabandType type = ContrabandType::None;
    std::string name;  // text key
    std::string icon;  // sprite name
    int value = 0;     // money per item sold by a transport

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("name", name);
        v("icon", icon);
        v("value", value);
    }
};
