#pragma once
// ContrabandTypesList: the catalogue of contraband kinds, keyed by ContrabandType.
#include <vector>

#include "game/Contraband/ContrabandDefinition.h"
#include "engine/Resources/ScriptableObject.h"

class ContrabandTypesList : public engine::ScriptableObject {
public:
    std::vector<ContrabandDefinition> elements;

    // The first definition of that type; a warning and an all-zero definition when there is none.
    ContrabandDefinition Get(ContrabandType type) const;
    const ContrabandDefinition& operator[](int i) const { return elements.at(static_cast<size_t>(i)); }
    int Count() const { return static_cast<int>(elements.size()); }

    template <class V>
    void Visit(V& v) {
        v("elements", elements);
    }
};
