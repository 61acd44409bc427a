/*
 * Looks up cargo types by id and draws them from shuffled bags, one for regular and one for big
 * types. A bag is filled from the list on first use, handed out by the cursor and reshuffled once
 * the cursor passes its end.
 */
#include "game/Cargo/CargoTypesList.h"

#include "game/Utility/ListExtensions.h"

std::shared_ptr<CargoType> CargoTypesList::Find(int id) const { return Get(id); }

std::shared_ptr<CargoType> CargoTypesList::GetNextRandom() { return NextFromBag(randomCache, false); }

std::shared_ptr<CargoType> CargoTypesList::GetNextBigCargo() { return NextFromBag(bigCargoCache, true); }

std::shared_ptr<CargoType> CargoTypesList::NextFromBag(Bag& bag, bool big) {
    if (!bag || bag->empty()) {
        bag.emplace();
        for (const auto& element : elements)
            if (auto type = element.Lock(); type && type->bigCargo == big) bag->push_back(type);
        ListExtensions::Shuffle(*bag);
    }
    if (bag->empty()) return nullptr;
    if (cacheIndex < static_cast<int>(bag->size())) return (*bag)[static_cast<size_t>(cacheIndex++)];
    ListExtensions::Shuffle(*bag);
    // The front element is handed out now, so the next draw starts at 1. A cursor of 3 on a bag of
    // 2 ends up here.
    cacheIndex = 1;
    return bag->front();
}
