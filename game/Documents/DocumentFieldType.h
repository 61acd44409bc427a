#pragma once
// The kinds of document fields, as stored; None is the answer of a failed look-up.

enum class DocumentFieldType : int {
    Name = 0,
    BirthDate = 1,
    Country = 2,
    ExpirationDate = 3,
    PassportNumber = 4,
    Photo = 5,
    Stamp = 6,
    DocumentColor = 7,
    EntryReason = 8,
    CargoList = 9,
    RegistrationNumber = 10,
    VehicleName = 11,
    VehicleWeight = 12,
    VaccinationType = 13,
    VaccinationDate = 14,
    Proffesion = 15,
    None = 9999,
};
