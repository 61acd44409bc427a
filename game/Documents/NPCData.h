#pragma once
// NPCData: one traveller: driver, vehicle, cargo, hidden contraband and the four document slots
// (passport, citizen ID or entry permit, regulation document, cargo list; an empty slot is null).
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/Cargo/CargoData.h"
#include "game/Contraband/ContrabandData.h"
#include "game/Documents/DocumentData.h"
#include "game/Documents/EntryReason.h"
#include "game/Utility/Date.h"

class NPCData {
public:
    static constexpr int DocumentSlots = 4;

    std::string name;  // first name and surname, split at the first space
    std::string country;
    std::string vehicleRegistrationNumber;
    std::vector<std::string> contrabandPlacements_OLD;  // unused, kept for old saves
    std::vector<std::shared_ptr<ContrabandData>> contrabandData;
    std::string vehicleName;
    int vehicleColorIndex = 0;
    int countryId = 0;
    Date birthDate;
    std::string passportNumber;
    EntryReason entryReason = EntryReason::Work;
    std::vector<std::shared_ptr<DocumentData>> documents;
    bool isSmuggler = false;
    int bodyIndex = 0;
    int hairIndex = 0;
    int beardIndex = 0;
    int glassesIndex = 0;
    std::vector<CargoData> cargoData;
    bool documentAutoChecked = false;

    // The first field of that type over documents 0..3; a field of type None when there is none.
    DocumentField FindField(DocumentFieldType type) const;
    // The inspection checklist: one field per type among those that can be falsified and are not
    // regulation fields; a falsified field wins over an earlier correct one. In first-seen order.
    std::vector<DocumentField> GetUniqueFieldsToCheck() const;
    // Occupied cargo slots plus the contraband of the vehicle itself.
    int ContrabandCount() const;
    // For every field type present: true when no field of that type is falsified.
    std::map<DocumentFieldType, bool> GetCorrectFieldComparison() const;
    // Per declared quantity of the cargo list (slot 3): it equals the line's count. None without a cargo list.
    std::optional<std::vector<bool>> GetCorrectCargoComparison() const;

    template <class V>
    void Visit(V& v) {
        v("name", name);
        v("country", country);
        v("vehicleRegistrationNumber", vehicleRegistrationNumber);
        v("contrabandPlacements_OLD", contrabandPlacements_OLD);
        v("contrabandData", contrabandData);
        v("vehicleName", vehicleName);
        v("vehicleColorIndex", vehicleColorIndex);
        v("countryId", countryId);
        v("birthDate", birthDate);
        v("passportNumber", passportNumber);
        v("entryReason", entryReason);
        v("documents", documents);
        v("isSmuggler", isSmuggler);
        v("bodyIndex", bodyIndex);
        v("hairIndex", hairIndex);
        v("beardIndex", beardIndex);
        v("glassesIndex", glassesIndex);
        v("cargoData", cargoData);
        v("documentAutoChecked", documentAutoChecked);
    }
};
