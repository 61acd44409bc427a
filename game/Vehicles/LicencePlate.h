#pragma once
// LicencePlate: a number plate in its country's colours showing the traveller's registration.
// The registration is drawn into a texture of its own on textRenderer's quad, on the
// plate's background colour; text keeps the string and the font.
#include <map>
#include <memory>
#include <string>

#include "game/Documents/CountryDataList.h"
#include "game/Documents/NPCData.h"
#include "engine/Render/Material.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene3D/MeshRenderer.h"
#include "engine/UI/Text.h"

class LicencePlate : public engine::Component {
public:
    std::shared_ptr<const CountryDataList> countries;
    engine::Ref<engine::MeshRenderer> frameRenderer;
    engine::Ref<engine::MeshRenderer> backgroundRenderer;
    engine::Ref<engine::UI::Text> text;
    engine::Ref<engine::MeshRenderer> textRenderer;  // a quad with uvs; none: the text is not drawn
    // The plate materials the countries name, by material name.
    std::map<std::string, std::shared_ptr<engine::Material>> materials;

    void Init(const NPCData& data);

private:
    std::shared_ptr<engine::Material> MaterialNamed(const std::string& name) const;  // null when unknown
    void DrawText(engine::Color background);
};
