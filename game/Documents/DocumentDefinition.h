#pragma once
// DocumentDefinition: a kind of document: its panel, background, falsification limit and fields.
#include <string>
#include <vector>

#include "game/Documents/DocumentBackground.h"
#include "game/Documents/DocumentDefinitionField.h"
#include "game/Utility/ScriptableObjID.h"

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
