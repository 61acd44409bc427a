#pragma once
// DocumentField: one field of one document, copied by value. Its type decides which value slot it uses.
#include <string>
#include <vector>

#include "game/Documents/DocumentFieldType.h"
#include "game/Utility/Date.h"

struct DocumentField {
    DocumentFieldType type = DocumentFieldType::Name;
    bool canBeMismatched = false;
    bool isMismatched = false;
    bool isRegulationField = false;
    std::string stringValue;
    int intValue = 0;
    Date dateValue;
    std::vector<int> cargoQuantities;

    template <class V>
    void Visit(V& v) {
        v("type", type);
        v("canBeMismatched", canBeMismatched);
        v("isMismatched", isMismatched);
        v("isRegulationField", isRegulationField);
        v("stringValue", stringValue);
        v("intValue", intValue);
        v("dateValue", dateValue);
        v("cargoQuantities", cargoQuantities);
    }
};
