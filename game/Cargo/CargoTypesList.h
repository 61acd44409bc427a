#pragma once
#include "Cargo/CargoType.h"
#include "Utility/ScriptableList.h"

class CargoTypesList : public ScriptableList<CargoType> {};
