#include "Cargo/CargoTypesList.h"

const CargoType* CargoTypesList::Find(int id) const { return Get(id); }

const CargoType* CargoTypesList::GetNextRandom() { return NextFromBag(randomCache, false); }

const CargoType* CargoTypesList::GetNextBigCargo() { return NextFromBag(bigCargoCache, true); }

const CargoType* CargoTypesList::NextFromBag(std::optional<std::vector<const CargoType*>>& bag, bool big) {
    if (!bag || bag->empty()) {
        bag.emplace();
        for (const auto& type : elements)
            if (type->bigCargo == big) bag->push_back(type.get());
        ListExtensions::Shuffle(*bag);
    }
    if (bag->empty()) return nullptr;
    if (cacheIndex < static_cast<int>(bag->size())) return (*bag)[static_cast<size_t>(cacheIndex++)];
    ListExtensions::Shuffle(*bag);
    cacheIndex = 1;
    return bag->front();
}
