#pragma once
// DocumentData: one document of a traveller, its fields in the definition's order.
#include <vector>

#include "game/Documents/DocumentField.h"

class DocumentData {
public:
    int definitionId = 0;  // id of the DocumentDefinition
    std::vector<DocumentField> fields;

    template <class V>
    void Visit(V& v) {
        v("definitionId", definitionId);
        v("fields", fields);
    }
};
