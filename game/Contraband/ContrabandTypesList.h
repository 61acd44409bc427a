#pragma once
// ContrabandTypesList: the catalogue of contraband kinds, keyed by ContrabandType.
#include <string>
#include <vector>

#include "Contraband/ContrabandDefinition.h"
#include "engine/Resources/ScriptableObject.h"

class ContrabandTypesList : public engine::ScriptableObject {
public:
    std::vector<ContrabandDefinition> elements;

    // The first element of that type; a warning and an all-zero definition when none.
    ContrabandDefinition Get(ContrabandType type) const;
    const ContrabandDefinition& operator[](int index) const { return elements.at(static_cast<size_t>(index)); }
    int Count() const { return static_cast<int>(elements.size()); }

    static std::string TypeName(ContrabandType type);  // the enum name, "Drugs"

    template <class V>
    void Visit(V& v) {
        v("elements", elements);
    }
};
