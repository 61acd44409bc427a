#include "Documents/NPCData.h"

#include <algorithm>

DocumentField NPCData::FindField(DocumentFieldType type) const {
    for (const auto& document : documents) {
        if (!document) continue;
        for (const auto& field : document->fields)
            if (field.type == type) return field;
    }
    DocumentField none;
    none.type = DocumentFieldType::None;
    return none;
}

int NPCData::ContrabandCount() const {
    int count = static_cast<int>(contrabandData.size());
    for (const auto& line : cargoData)
        count += static_cast<int>(std::count(line.contrabandPlacement.begin(), line.contrabandPlacement.end(), true));
    return count;
}
