#pragma once
// InHouseAdsList: the cross-promotion entries and whether their panel is shown at all.
#include <vector>

#include "game/ADS/InHouseAdData.h"
#include "engine/Resources/ScriptableObject.h"

class InHouseAdsList : public engine::ScriptableObject {
public:
    bool show = true;
    std::vector<InHouseAdData> ads;

    template <class V>
    void Visit(V& v) {
        v("show", show);
        v("ads", ads);
    }
};
