/*
 * Turns a field type into the spelling of its enumerator through a switch, with the plain number
 * as the fallback.
 */
#include "game/Documents/DocumentFieldTypeNames.h"

std::string DocumentFieldTypeNames::Name(DocumentFieldType type) {
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a type added to the enum but not here.
    switch (type) {
        case DocumentFieldType::Name: return "Name";
        case DocumentFieldType::BirthDate: return "BirthDate";
        case DocumentFieldType::Country: return "Country";
        case DocumentFieldType::ExpirationDate: return "ExpirationDate";
        case DocumentFieldType::PassportNumber: return "PassportNumber";
        case DocumentFieldType::Photo: return "Photo";
        case DocumentFieldType::Stamp: return "Stamp";
        case DocumentFieldType::DocumentColor: return "DocumentColor";
        case DocumentFieldType::EntryReason: return "EntryReason";
        case DocumentFieldType::CargoList: return "CargoList";
        case DocumentFieldType::RegistrationNumber: return "RegistrationNumber";
        case DocumentFieldType::VehicleName: return "VehicleName";
        case DocumentFieldType::VehicleWeight: return "VehicleWeight";
        case DocumentFieldType::VaccinationType: return "VaccinationType";
        case DocumentFieldType::VaccinationDate: return "VaccinationDate";
        case DocumentFieldType::Proffesion: return "Proffesion";
        case DocumentFieldType::None: return "None";
    }
    // Reached only by a value without an enumerator, such as a number cast to the type: 42 gives
    // "42", whereas 9999 is None and gives "None".
    return std::to_string(static_cast<int>(type));
}
