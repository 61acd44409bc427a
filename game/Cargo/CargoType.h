#pragma once
// CargoType: a kind of goods a truck can carry.
#include <string>

#include "game/Cargo/CargoCategory.h"
#include "game/Utility/MinMax.h"
#include "game/Utility/ScriptableObjID.h"

class CargoType : public ScriptableObjID {
public:
    std::string cargoName;    // text key of the name, also the label of its checklist row
    std::string icon;         // sprite name
    CargoCategory category = CargoCategory::None;
    std::string stackPrefab;  // name of the cargo stack template
    MinMax quantityRange;     // object counts a generated line may have
    bool bigCargo = false;    // the only cargo of its traveller, never unloaded

    template <class V>
    void Visit(V& v) {
        ScriptableObjID::Visit(v);
        v("cargoName", cargoName);
        v("icon", icon);
        v("category", category);
        v("stackPrefab", stackPrefab);
        v("quantityRange", quantityRange);
        v("bigCargo", bigCargo);
    }
};
