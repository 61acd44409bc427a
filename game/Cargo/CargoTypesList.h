#pragma once
// CargoTypesList: every cargo type, in authored order.
#include <memory>

#include "Cargo/CargoType.h"
#include "Utility/ScriptableList.h"

class CargoTypesList : public ScriptableList<CargoType> {
public:
    std::shared_ptr<CargoType> Find(int id) const { return Get(id); }  // first with that id; null when none
};
