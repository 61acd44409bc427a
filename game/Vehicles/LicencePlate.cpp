#include "Vehicles/LicencePlate.h"

#include "engine/Core/Log.h"

void LicencePlate::Init(const NPCData& data) {
    if (text) text->SetText(data.vehicleRegistrationNumber);
    const auto country = countries ? countries->Get(data.countryId) : nullptr;
    if (!country) {
        engine::Log::Warning("PLATE: no country with id " + std::to_string(data.countryId) + "; plate left blank");
        return;
    }
    if (auto frame = MaterialNamed(country->licencePlateMatFrame); frame && frameRenderer) frameRenderer->SetMaterial(frame);
    if (auto bg = MaterialNamed(country->licencePlateMatBg); bg && backgroundRenderer) backgroundRenderer->SetMaterial(bg);
}

std::shared_ptr<engine::Material> LicencePlate::MaterialNamed(const std::string& name) const {
    const auto it = materials.find(name);
    return it == materials.end() ? nullptr : it->second;
}
