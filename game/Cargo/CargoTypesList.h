#pragma once
// CargoTypesList: the cargo catalogue, with the generator's bag draws of regular and big types.
#include <memory>
#include <optional>
#include <vector>

#include "game/Cargo/CargoType.h"
#include "game/Utility/ScriptableList.h"

class CargoTypesList : public ScriptableList<CargoType> {
public:
    std::shared_ptr<CargoType> Find(int id) const;  // first with that id in list order; null when none
    std::shared_ptr<CargoType> GetNextRandom();     // next regular type of the bag; null when the list has none
    std::shared_ptr<CargoType> GetNextBigCargo();   // next big type of the bag; null when the list has none

private:
    using Bag = std::optional<std::vector<std::shared_ptr<CargoType>>>;
    std::shared_ptr<CargoType> NextFromBag(Bag& bag, bool big);

    // One cursor serves both bags, so a draw from one moves the other's. Runtime only, never saved.
    int cacheIndex = 0;
    Bag randomCache;
    Bag bigCargoCache;
};
