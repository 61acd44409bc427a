/*
 * Puts a traveller's registration and country colours on a plate. Init stores the string in text,
 * then looks up the country and sets the frame and background materials it names. DrawText comes
 * last because it reads the string back from text and needs the background colour. A missing
 * country or material costs only its own part of the look; the number is still drawn in ink on
 * white.
 */
#include "game/Vehicles/LicencePlate.h"

#include "engine/Core/Log.h"
#include "engine/Text/TextTexture.h"

namespace {

constexpr int TextWidth = 240;  // pixels, as wide for its height as the number quad; few, so the
constexpr int TextHeight = 50;  // distant views skip no strokes (there are no mipmaps)
const engine::Color Ink{0.08f, 0.08f, 0.1f, 1};

}  // namespace

void LicencePlate::Init(const NPCData& data) {
    if (text) text->SetText(data.vehicleRegistrationNumber);
    const auto country = countries ? countries->Get(data.countryId) : nullptr;
    if (!country) {
        engine::Log::Warning("PLATE: no country with id " + std::to_string(data.countryId) + "; plate left in plain colours");
        DrawText(engine::Color::White());
        return;
    }
    if (auto frame = MaterialNamed(country->licencePlateMatFrame); frame && frameRenderer) frameRenderer->SetMaterial(frame);
    const auto bg = MaterialNamed(country->licencePlateMatBg);
    if (bg && backgroundRenderer) backgroundRenderer->SetMaterial(bg);
    // The number's quad is filled with the background material's colour to match the plate around
    // it.
    DrawText(bg ? bg->color() : engine::Color::White());
}

void LicencePlate::DrawText(engine::Color background) {
    if (!textRenderer || !text) return;
    const auto font = text->font ? text->font : engine::UI::Text::DefaultFont();
    if (!font) return;
    engine::TextTextureSettings settings;
    settings.width = TextWidth;
    settings.height = TextHeight;
    // Multiplying first matters in integer arithmetic: 50 * 3 / 4 gives 37, while 3 / 4 alone
    // would be 0.
    settings.fontSize = TextHeight * 3 / 4;
    settings.color = Ink;
    settings.background = background;
    // Each plate gets its own material: the texture is this traveller's registration.
    auto material = std::make_shared<engine::Material>(engine::ShaderName::Lit);
    material->name = "PlateNumber";
    material->SetMainTexture(engine::TextTexture::Render(*font, text->text(), settings));
    textRenderer->SetMaterial(std::move(material));
}

std::shared_ptr<engine::Material> LicencePlate::MaterialNamed(const std::string& name) const {
    const auto it = materials.find(name);
    return it == materials.end() ? nullptr : it->second;
}
