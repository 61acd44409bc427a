#pragma once
// ContrabandData: the state of one piece of contraband, shared by the traveller record, its
// placement in the scene and the search.
#include <string>

class ContrabandData {
public:
    std::string name;  // object name of the vehicle placement; empty inside a cargo line
    float foundPercent = 0.0f;  // search progress of hidden contraband, 0..1
    float health = 100.0f;
    bool wasTakenOut = false;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("foundPercent", foundPercent);
        v("health", health);
        v("wasTakenOut", wasTakenOut);
    }
};
