/*
 * Defines the records that travellers, documents, cargo and smugglers are built from, and the
 * accessors to the shared config and save data. Definitions derive from ScriptableObjID and can be
 * kept in a ScriptableList, which owns them and hands out raw pointers. The other records are
 * plain values with defaults, but some hold shared pointers, so copying them does not duplicate
 * everything they refer to.
 */
#pragma once
// Temporary stand-ins for the core records, utilities and registries, so the traveller rules
// build and test before the core branch lands. Removed at the merge; names follow the records.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Utility/Date.h"
#include "Utility/ListExtensions.h"
#include "Utility/MinMax.h"
#include "Utility/Utility.h"

// Count is one past the last kind, 4 + 1 = 5, and so includes None.
enum class ContrabandType : int { None = 0, Cash = 1, Alcohol = 2, Tobacco = 3, Drugs = 4, Count = 5 };
enum class CargoCategory : int { None = 0, Food = 1, Other = 9999 };
enum class EntryReason : int { Work = 0, Tourism = 1, Visit = 2, Trade = 3, Transit = 4, Refuge = 5 };
enum class SmugglerType : int {
    None = 0, Age = 1, Name = 2, Surname = 3, PartialRegistrationNumber = 4, PartialPassportNumber = 5, Count = 6
};
// Zero is Name here, so a field without a type has to be set to None explicitly, as the defaults
// of the field records do.
enum class DocumentFieldType : int {
    Name = 0, BirthDate = 1, Country = 2, ExpirationDate = 3, PassportNumber = 4, Photo = 5, Stamp = 6,
    DocumentColor = 7, EntryReason = 8, CargoList = 9, RegistrationNumber = 10, VehicleName = 11,
    VehicleWeight = 12, VaccinationType = 13, VaccinationDate = 14, Proffesion = 15, None = 9999
};

// The virtual destructor lets a definition be deleted through a pointer to this base.
struct ScriptableObjID {
    virtual ~ScriptableObjID() = default;
    int id = 0;
    std::string name;
};

// Position and id are different keys: operator[] takes a position and does not check its range,
// while Get takes an id. The returned pointers are not owning and last as long as something still
// holds the element.
template <class T>
struct ScriptableList {
    std::vector<std::shared_ptr<T>> elements;
    T* operator[](int i) const { return elements[static_cast<size_t>(i)].get(); }
    int Count() const { return static_cast<int>(elements.size()); }
    // Searches from the front, so the first of two equal ids wins and an unknown id gives null.
    // Elements must not be null, because each one's id is read.
    T* Get(int id) const {
        for (const auto& e : elements)
            if (e->id == id) return e.get();
        return nullptr;
    }
    T* GetRandom(const T* exclude) const;
};

struct ContrabandData {
    std::string name;
    float foundPercent = 0.0f;
    float health = 100.0f;
    bool wasTakenOut = false;
};

// A copy shares the contraband pieces with the original, while the placement flags are copied.
struct CargoData {
    int typeId = 0;
    int count = 0;
    ContrabandType contrabandType = ContrabandType::None;
    std::vector<bool> contrabandPlacement;
    std::vector<std::shared_ptr<ContrabandData>> contrabandData;
};

// The possible values sit side by side, so the reader has to pick the member that suits type;
// nothing here ties the two together.
struct DocumentField {
    DocumentFieldType type = DocumentFieldType::None;
    bool canBeMismatched = false;
    bool isMismatched = false;
    bool isRegulationField = false;
    std::string stringValue;
    int intValue = 0;
    Date dateValue;
    std::vector<int> cargoQuantities;
};

struct DocumentData {
    int definitionId = 0;
    std::vector<DocumentField> fields;
};

// Copying a traveller copies the names and numbers but shares the documents and contraband pieces,
// so a change to a document shows in both copies. The four document slots start out null.
struct NPCData {
    std::string name;
    std::string country;
    std::string vehicleRegistrationNumber;
    std::vector<std::string> contrabandPlacements_OLD;
    std::vector<std::shared_ptr<ContrabandData>> contrabandData;
    std::string vehicleName;
    int vehicleColorIndex = 0;
    int countryId = 0;
    Date birthDate;
    std::string passportNumber;
    EntryReason entryReason = EntryReason::Work;
    std::array<std::shared_ptr<DocumentData>, 4> documents;
    bool isSmuggler = false;
    int bodyIndex = 0;
    int hairIndex = 0;
    int beardIndex = 0;
    int glassesIndex = 0;
    std::vector<CargoData> cargoData;
    bool documentAutoChecked = false;
};

struct CountryData : ScriptableObjID {
    std::string countryName;
    std::vector<std::string> firstNames;
    std::vector<std::string> surnames;
    std::vector<std::string> stamps;
    std::string licencePlateMatFrame;
    std::string licencePlateMatBg;
    std::string description;
    std::string info;
    std::string mapSprite;
    std::string papaterySprite;
    std::string flagSprite;
};
using CountryDataList = ScriptableList<CountryData>;

// The country is borrowed, not owned, so it must outlive this pair.
struct DocumentBackgroundPair {
    const CountryData* country = nullptr;
    std::string real;
    std::string fake;
};

struct DocumentBackground {
    bool backgroundDependsOnCountry = false;
    std::string realBackground;
    std::vector<std::string> fakeBackgrounds;
    std::vector<DocumentBackgroundPair> countryBackgrounds;
};

struct DocumentDefinitionField {
    DocumentFieldType type = DocumentFieldType::None;
    bool alwaysTrue = false;
    bool isRegulationField = false;
};

struct DocumentDefinition : ScriptableObjID {
    std::string uiPanelPrefab;
    DocumentBackground background;
    int maxMismatch = 0;
    std::vector<DocumentDefinitionField> fields;
};

struct CargoType : ScriptableObjID {
    std::string cargoName;
    std::string icon;
    CargoCategory category = CargoCategory::None;
    std::string stackPrefab;
    MinMax quantityRange;
    bool bigCargo = false;
};

struct SmugglerDefinition : ScriptableObjID {
    SmugglerType type = SmugglerType::None;
    std::string desciption;
    std::string hint;
};

struct SmugglerData {
    SmugglerType type = SmugglerType::None;
    int spawnIndex = 0;
    int definitionId = 0;
    int number = 0;
    NPCData npcData;
};

// The chance is a weight, not a percentage: GetRandomContrabandType scales by the sum, so chances
// of 1 and 3 come out at 25 and 75 percent.
struct ContrabandTypeChance {
    ContrabandType type = ContrabandType::None;
    int chance = 0;
};

struct GameConfig {
    int gameYear = 1981;
    float oldDriverChance = 0.25f;
    MinMax youngAgeMinMax{25, 44};
    MinMax oldAgeMinMax{45, 60};
    std::vector<ContrabandTypeChance> contrabandTypeChances;
    std::vector<float> contrabandChances;
    std::vector<float> documentMismatchChances;
    MinMax cargoTypesRange;
    int bigCargoChance = 30;
    int maxSmugglers = 3;
    ContrabandType GetRandomContrabandType() const;
    static GameConfig& Instance();
};

struct SaveData {
    std::vector<SmugglerData> smugglers;
    int allSmugglersCount = 0;
    int currentRegulationId = 0;
    int64_t lastRegulationChange = 0;
};

// The accessors reach the state of the current engine context. queueDailyLimitForTests returns a
// reference, so a test can assign the value that QueueDailyLimit then reports.
struct GameState {
    static SaveData& saveData();
    static int QueueDailyLimit();
    static int& queueDailyLimitForTests();
};

#include "engine/Core/Random.h"

// Tries the positions in the order RandomIndices leaves and returns the first element that is not
// exclude, compared by address rather than id. An empty list, or one holding just the excluded
// element, gives null; a null exclude rules out no real element.
template <class T>
T* ScriptableList<T>::GetRandom(const T* exclude) const {
    std::vector<int> order(elements.size());
    Utility::RandomIndices(order);
    for (int i : order)
        if (elements[static_cast<size_t>(i)].get() != exclude) return elements[static_cast<size_t>(i)].get();
    return nullptr;
}


enum class VehicleType : int { Car = 0, Truck = 1, Both = 2 };
