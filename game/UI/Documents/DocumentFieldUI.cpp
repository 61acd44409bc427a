#include "game/UI/Documents/DocumentFieldUI.h"

#include <string>

#include "game/Documents/DocumentBackgroundPicker.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Documents/DocumentSprites.h"
#include "engine/Core/Log.h"
#include "engine/Scene/SceneObject.h"

void DocumentFieldUI::Awake() {
    // Looks on this object only for references left unset, so ones assigned beforehand are kept.
    if (!text) text = GetComponent<engine::UI::Text>();
    if (!image) image = GetComponent<engine::UI::Image>();
    if (!rawImage) rawImage = GetComponent<engine::UI::RawImage>();
}

void DocumentFieldUI::Init(const DocumentDefinition& definition, const DocumentField& field, const CountryData* country,
                           const std::shared_ptr<const engine::Texture>& photo, std::span<const CargoData> cargo) {
    using Type = DocumentFieldType;
    switch (type) {
        case Type::Name:
        case Type::Country:
        case Type::PassportNumber:
        case Type::RegistrationNumber: ShowText(field.stringValue); break;
        case Type::VehicleName: ShowText(VehicleDisplayName(field.stringValue)); break;
        case Type::BirthDate:
        case Type::ExpirationDate:
        case Type::VaccinationDate: ShowText(field.dateValue.ToString()); break;
        case Type::Photo:
            if (rawImage && photo) {
                rawImage->texture = photo;
                rawImage->color = engine::Color::White();  // the placeholder's grey would dim the portrait
            }
            break;
        case Type::Stamp: ShowStamp(field, country); break;
        case Type::DocumentColor: ShowBackground(definition, field, country); break;
        case Type::EntryReason:
        case Type::VaccinationType:
        case Type::Proffesion: ShowText(LanguageController::GetString(field.stringValue)); break;
        case Type::CargoList: ShowCargo(field, cargo); break;
        case Type::VehicleWeight: ShowText(std::to_string(field.intValue)); break;
        default: break;
    }
}

// The stored value is the vehicle model's name, which a player should never read as is.
std::string DocumentFieldUI::VehicleDisplayName(const std::string& model) {
    const std::string key = "vehicle_" + model;
    if (LanguageController::HasString(key)) return LanguageController::GetString(key);
    std::string shown = model.substr(model.find('_') == std::string::npos ? 0 : model.find('_') + 1);
    for (char& c : shown)
        if (c == '_') c = ' ';
    return shown;
}

void DocumentFieldUI::ShowText(const std::string& value) {
    if (text) text->SetText(value);
}

void DocumentFieldUI::ShowStamp(const DocumentField& field, const CountryData* country) {
    // A stamp index the country lacks keeps the template's look instead of reading past the list.
    if (!image || !country || field.intValue < 0 || field.intValue >= static_cast<int>(country->stamps.size())) {
        // A missing image or country ends here too, with the same warning.
        engine::Log::Warning("DOCUMENTS: no stamp " + std::to_string(field.intValue) + " for the traveller's country");
        return;
    }
    image->sprite = DocumentSprites::Get(country->stamps[static_cast<size_t>(field.intValue)]);
}

void DocumentFieldUI::ShowBackground(const DocumentDefinition& definition, const DocumentField& field,
                                     const CountryData* country) {
    if (!image) return;
    // The mismatch flag goes into the choice of name, so a mismatched field can get a different
    // background; intValue is the index passed along with it.
    const std::string name =
        DocumentBackgroundPicker::GetBackgroundWithIndex(definition.background, country, field.isMismatched, field.intValue);
    // Without a sprite for the name, the image keeps the one it has.
    if (auto sprite = DocumentSprites::Get(name)) image->sprite = sprite;
}

void DocumentFieldUI::ShowCargo(const DocumentField& field, std::span<const CargoData> lines) {
    if (!cargoFieldPrefab) return;
    cargoRows.clear();
    // With three lines and declared quantities {5, 2} the rows show 5, 2 and 0. The load sets the
    // number of rows, so extra declared quantities are not shown.
    for (size_t i = 0; i < lines.size(); ++i) {
        // A list that declares fewer lines than the load shows the missing ones as 0, never past its end.
        const int declared = i < field.cargoQuantities.size() ? field.cargoQuantities[i] : 0;
        // The first line is written into the prefab row itself; further lines get new rows created
        // under this object.
        CargoFieldUI* row = cargoFieldPrefab.get();
        if (i > 0) {
            // Without a template the list ends after its first line.
            if (!cargoFieldTemplate.IsValid()) break;
            row = engine::Instantiate(cargoFieldTemplate, &sceneObject()).GetComponent<CargoFieldUI>();
            if (!row) break;
            // The row looks up its icon and name in the type list, so a new row without one
            // borrows the first row's list before Init.
            if (!row->list) row->list = cargoFieldPrefab->list;
        }
        row->Init(lines[i], declared);
        cargoRows.emplace_back(row);
    }
}
