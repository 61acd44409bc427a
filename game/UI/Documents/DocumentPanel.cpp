/*
 * Hands a document's data to its field widgets by matching types; the widgets do the drawing.
 */
#include "game/UI/Documents/DocumentPanel.h"

#include "game/UI/Documents/DocumentFieldUI.h"
#include "engine/Scene/SceneObject.h"

void DocumentPanel::Init(const DocumentDefinition& docDef, const DocumentData& docData, const CountryData* countryData,
                         const std::shared_ptr<const engine::Texture>& photo, std::span<const CargoData> cargo) {
    for (DocumentFieldUI* widget : GetComponentsInChildren<DocumentFieldUI>(false)) {
        for (const DocumentField& field : docData.fields) {
            // The scan starts again for each widget, so two widgets of one type show the same
            // field, and a later field of a repeated type is not used.
            if (field.type != widget->type) continue;
            widget->Init(docDef, field, countryData, photo, cargo);
            break;
        }
    }
}
