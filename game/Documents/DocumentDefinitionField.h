#pragma once
// DocumentDefinitionField: one field of a document kind.
#include "game/Documents/DocumentFieldType.h"

struct DocumentDefinitionField {
    DocumentFieldType type = DocumentFieldType::Name;
    bool alwaysTrue = false;  // never falsified
    bool isRegulationField = false;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("alwaysTrue", alwaysTrue);
        v("isRegulationField", isRegulationField);
    }
};
