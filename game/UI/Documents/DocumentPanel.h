#pragma once
// DocumentPanel: the root of one document's panel; its field widgets show the document's fields.
#include <memory>
#include <span>

#include "game/Cargo/CargoData.h"
#include "game/Documents/CountryData.h"
#include "game/Documents/DocumentData.h"
#include "game/Documents/DocumentDefinition.h"
#include "engine/Render/Texture.h"
#include "engine/Scene/Component.h"

class DocumentPanel : public engine::Component {
public:
    // Each active widget shows the first field of its type; a widget without one keeps its template look.
    // `cargo` is the traveller's load, which a cargo list document declares.
    void Init(const DocumentDefinition& docDef, const DocumentData& docData, const CountryData* countryData,
              const std::shared_ptr<const engine::Texture>& photo = nullptr, std::span<const CargoData> cargo = {});
};
