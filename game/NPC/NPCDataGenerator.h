#pragma once
// NPCDataGenerator: invents travellers, their documents and the errors in those documents.
//
// One CreateNew makes a complete traveller; the order of its steps is the order of the random
// draws. The scratch members make it not re-entrant: main thread only, one call at a time.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "game/Cargo/CargoType.h"
#include "game/Cargo/CargoTypesList.h"
#include "game/Documents/CountryDataList.h"
#include "game/Documents/DocumentDefinition.h"
#include "game/Documents/NPCData.h"
#include "game/NPC/VehicleTemplateInfo.h"
#include "game/Regulations/RegulationsList.h"
#include "engine/Resources/AssetRef.h"
#include "engine/Resources/ScriptableObject.h"

class NPCDataGenerator : public engine::ScriptableObject {
public:
    engine::AssetRef<CountryDataList> countries;
    engine::AssetRef<RegulationsList> regulations;
    engine::AssetRef<CargoTypesList> cargoList;
    engine::AssetRef<CountryData> ourCountry;
    engine::AssetRef<DocumentDefinition> passportDefinition;
    engine::AssetRef<DocumentDefinition> citizenIDDefinition;
    engine::AssetRef<DocumentDefinition> entryPermitDefinition;
    engine::AssetRef<DocumentDefinition> cargoListDefinition;
    // The vehicle templates as the generator reads them; the scene side fills them.
    std::vector<VehicleTemplateInfo> vehicles;
    std::vector<std::string> npcObjs;  // driver model template names
    std::vector<std::string> npcHairs;
    std::vector<std::string> npcBeards;
    std::vector<std::string> npcGlasses;
    std::vector<std::string> proffesions = {"miner",   "cook",    "builder",     "tailor",     "lumberjack",
                                            "mechanic", "plumber", "locksmith",   "baker",      "electrician",
                                            "journalist", "teacher", "artist"};  // profession text keys
    std::vector<std::string> vaccinations;
    // Active cargo objects a stack template shows; the scene side fills it. Unset: lines are kept.
    std::function<int(const CargoType&)> countCargoObjects;

    static constexpr std::array<EntryReason, 3> entryReasonsCar = {EntryReason::Work, EntryReason::Tourism,
                                                                   EntryReason::Visit};
    static constexpr std::array<EntryReason, 3> entryReasonsTruck = {EntryReason::Work, EntryReason::Trade,
                                                                     EntryReason::Transit};

    template <class V>
    void Visit(V& v) {
        v("countries", countries);
        v("regulations", regulations);
        v("cargoList", cargoList);
        v("ourCountry", ourCountry);
        v("passportDefinition", passportDefinition);
        v("citizenIDDefinition", citizenIDDefinition);
        v("entryPermitDefinition", entryPermitDefinition);
        v("cargoListDefinition", cargoListDefinition);
        v("npcObjs", npcObjs);
        v("npcHairs", npcHairs);
        v("npcBeards", npcBeards);
        v("npcGlasses", npcGlasses);
        v("proffesions", proffesions);
        v("vaccinations", vaccinations);
    }

    // vehicleIndex -1: a random vehicle template; otherwise a valid position in vehicles.
    NPCData CreateNew(int vehicleIndex, bool isSmuggler);
    // Trims cargo lines to what their stack templates can show and rewrites the declarations.
    void ValidateNPCData(NPCData& npc) const;

    // Steps of CreateNew.
    static Date GetRandomBirthDate();
    static std::string GetRandomPassportNumber();  // "ABCD-EFGH", letters A..Z
    static EntryReason GetEntryReason(VehicleType type);
    static std::string GetRegistrationNumber();    // "ABC  1234AB", letters A..Y, digits 0..8
    void InitDocumentData(int slot, const DocumentDefinition* definition, NPCData& npc, const CountryData& country,
                          const VehicleTemplateInfo& vehicle) const;
    static Date GetExpirationDate(bool valid);  // 1..249 days ahead, or behind when not valid
    static Date GetDateWithOffset(int days);    // local today + days, year moved to the game year

    // Falsifies up to min(maxMismatch, budget - 1) fields of one document; returns how many.
    // A change the player could not see is not made, so it neither flags nor spends the budget.
    int MismatchData(DocumentData* doc, const DocumentDefinition* definition, const CountryData& countryData,
                     const NPCData& npc, const VehicleTemplateInfo& vehiclePrefab, int maxMismatches) const;
    static std::string GetFalseName(const std::string& text);
    static std::string SwapRandomCharacter(const std::string& str);  // one letter or digit, same class
    static std::string InsertRandomLetter(const std::string& name);  // never in front, never at the end
    static std::string RemoveRandomLetter(const std::string& name);  // never the first character

private:
    const CountryData& NextCountry();
    void AddCargo(NPCData& npc, ContrabandType contrabandType, int& contrabandCount);
    void AddVehicleContraband(NPCData& npc, const VehicleTemplateInfo& vehicle, ContrabandType contrabandType,
                              int contrabandCount);
    void AddDocuments(NPCData& npc, const CountryData& country, const VehicleTemplateInfo& vehicle,
                      std::array<const DocumentDefinition*, 4>& definitions);
    bool Falsify(DocumentField& field, const DocumentDefinition& definition, const CountryData& countryData,
                 const NPCData& npc, const VehicleTemplateInfo& vehiclePrefab) const;

    int nextCountryIndex = 0;
    std::vector<int> shuffledCountriesIndicies;
    std::vector<VehicleTemplateInfo::Placement> contrabandCache;
};
