#pragma once
// DocumentDefinition: a kind of document: its panel, background, falsification limit and fields.
#include <string>
#include <vector>

#include "Documents/DocumentBackground.h"
#include "Documents/DocumentFieldType.h"
#include "Utility/ScriptableObjID.h"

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

class DocumentDefinition : public ScriptableObjID {
public:
    std::string uiPanelPrefab;  // name of the document panel template
    DocumentBackground background;
    int maxMismatch = 0;
    std::vector<DocumentDefinitionField> fields;

    template <class V>
    void Visit(V& v) {
        ScriptableObjID::Visit(v);
        v("uiPanelPrefab", uiPanelPrefab);
        v("background", background);
        v("maxMismatch", maxMismatch);
        v("fields", fields);
    }
};
