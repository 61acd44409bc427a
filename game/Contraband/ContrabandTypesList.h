#pragma once
// ContrabandTypesList: the catalogue of contraband kinds, keyed by ContrabandType.
#include <vector>

#include "Contraband/ContrabandDefinition.h"
#include "engine/Resources/ScriptableObject.h"

class ContrabandTypesList : public engine::ScriptableObject {
public:
    std::vector<ContrabandDefinition> elements;

    template <class V>
    void Visit(V& v) {
        v("elements", elements);
    }
};
