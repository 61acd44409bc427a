#pragma once
// CargoTypesList: the cargo catalogue, with the generator's bag draws of regular and big types.
#include <optional>
#include <vector>

#include "StandIns/StandInRecords.h"

class CargoTypesList : public ScriptableList<CargoType> {
public:
    const CargoType* Find(int id) const;  // first with that id in list order; null when none
    const CargoType* GetNextRandom();     // next regular type of the bag; null when the list has none
    const CargoType* GetNextBigCargo();   // next big type of the bag; null when the list has none

private:
    const CargoType* NextFromBag(std::optional<std::vector<const CargoType*>>& bag, bool big);

    // One cursor serves both bags, so a draw from one moves the other's.
    int cacheIndex = 0;
    std::optional<std::vector<const CargoType*>> randomCache;
    std::optional<std::vector<const CargoType*>> bigCargoCache;
};
