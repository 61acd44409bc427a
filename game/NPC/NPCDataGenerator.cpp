/*
 * Builds a traveller in one pass in which later steps read what earlier ones stored: identity and
 * looks, then cargo and contraband, then documents copied from those values, and last the errors
 * placed in the documents. One contraband count is shared out, first to the cargo and then to the
 * vehicle, and one mismatch budget runs down over the documents. Countries come from a shuffled
 * order that outlives the call. ValidateNPCData is for afterwards: it cuts cargo lines that cannot
 * be shown in full and rewrites the declared counts to match.
 */
#include "game/NPC/NPCDataGenerator.h"

#include <algorithm>

#include "game/Cargo/CargoTypesList.h"
#include "game/Documents/CountryDataNames.h"
#include "game/GameState/GameConfig.h"
#include "game/NPC/EntryReasonNames.h"
#include "game/Regulations/RegulationsList.h"
#include "game/Utility/ListExtensions.h"
#include "game/Utility/Utility.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Log.h"
#include "engine/Core/Random.h"

using engine::Clock;
using engine::Log;
using engine::Random;

namespace {

constexpr int64_t TicksPerDay = 24LL * 60 * 60 * Clock::TicksPerSecond;

char RandomChar(char first, char lastExclusive) { return static_cast<char>(Random::Range(first, lastExclusive)); }

// Every CargoList field gets the current counts again; a falsified one is raised anew, and a
// raise of 0 clears its flag, since the declaration then matches the cargo.
void RewriteCargoLists(NPCData& npc) {
    for (auto& document : npc.documents) {
        if (!document) continue;
        for (DocumentField& field : document->fields) {
            if (field.type != DocumentFieldType::CargoList) continue;
            field.cargoQuantities.clear();
            for (const CargoData& line : npc.cargoData) field.cargoQuantities.push_back(line.count);
            if (!field.isMismatched) continue;
            // The draw gives 0 to 3 and raises the first line alone: counts 5 and 8 with a raise
            // of 2 are declared as 7 and 8. An empty list has nothing to raise, so it loses its
            // flag as well.
            const int raise = Random::Range(0, 4);
            if (raise == 0 || field.cargoQuantities.empty()) field.isMismatched = false;
            else field.cargoQuantities[0] += raise;
        }
    }
}

}  // namespace

std::string NPCDataGenerator::GetRandomPassportNumber() {
    std::string number;
    number.reserve(9);
    for (int i = 0; i < 4; ++i) number += RandomChar('A', 'Z' + 1);
    number += '-';
    for (int i = 0; i < 4; ++i) number += RandomChar('A', 'Z' + 1);
    return number;
}

std::string NPCDataGenerator::GetRegistrationNumber() {
    // The ranges stop before 'Z' and '9' on purpose: a swapped character may bring them in.
    std::string number;
    number.reserve(11);
    for (int i = 0; i < 3; ++i) number += RandomChar('A', 'Z');
    number += "  ";
    for (int i = 0; i < 4; ++i) number += RandomChar('0', '9');
    for (int i = 0; i < 2; ++i) number += RandomChar('A', 'Z');
    return number;
}

// Draws an age in days and counts back from 1 January of the game year. Ages 20 to 30 give 6,939
// to 10,955 days, since the end of the range is left out.
Date NPCDataGenerator::GetRandomBirthDate() {
    const GameConfig& config = GameConfig::Instance();
    const MinMax ages = Random::Value() < config.oldDriverChance ? config.oldAgeMinMax : config.youngAgeMinMax;
    const int64_t start = Clock::FromCivil({ages.min, 1, 1}) / TicksPerDay;
    const int64_t end = Clock::FromCivil({ages.max, 12, 31}) / TicksPerDay;
    // Days are counted from 1 January of year 1, so the drawn age is lo - 1 .. hi on 1 January.
    const int64_t k = start + Random::Range(0, static_cast<int>(end - start));
    const engine::CivilDate birth = Clock::ToCivilDate(Clock::FromCivil({config.gameYear, 1, 1}) - k * TicksPerDay);
    return Date(birth.year, birth.month, birth.day);
}

// Every type other than Car draws from the truck reasons.
EntryReason NPCDataGenerator::GetEntryReason(VehicleType type) {
    return type == VehicleType::Car ? ListExtensions::GetRandom(entryReasonsCar)
                                    : ListExtensions::GetRandom(entryReasonsTruck);
}

Date NPCDataGenerator::GetDateWithOffset(int days) {
    // The offset is applied to the real date before the year is moved, so crossing a year end
    // carries over: 20 December plus 30 days becomes 19 January of the next game year.
    const engine::CivilDate date = Clock::ToCivilDate(Clock::LocalNow() + days * TicksPerDay);
    return Date(date.year + GameConfig::Instance().gameYear - Date::RealBaseYear, date.month, date.day);
}

Date NPCDataGenerator::GetExpirationDate(bool valid) {
    const float v = Random::Value();
    // Half of the draws fall within 1 to 49 days, so dates close to today come up far more often
    // than an even spread would give.
    const int n = v > 0.5f ? Random::Range(50, 250) : Random::Range(1, 50);
    return GetDateWithOffset(valid ? n : -n);
}

// The position must lie inside the shuffled order before the call; CreateNew sees to that.
const CountryData& NPCDataGenerator::NextCountry() {
    const CountryData& country = *(*countries)[shuffledCountriesIndicies[static_cast<size_t>(nextCountryIndex)]];
    ++nextCountryIndex;
    return country;
}

NPCData NPCDataGenerator::CreateNew(int vehicleIndex, bool isSmuggler) {
    const int countryCount = countries->Count();
    // True on the first call and whenever the number of countries has changed; the order is then
    // built anew from 0 to count - 1.
    if (static_cast<int>(shuffledCountriesIndicies.size()) != countryCount) {
        shuffledCountriesIndicies.resize(static_cast<size_t>(countryCount));
        for (int i = 0; i < countryCount; ++i) shuffledCountriesIndicies[static_cast<size_t>(i)] = i;
        ListExtensions::Shuffle(shuffledCountriesIndicies);
    }
    // With 5 countries, five calls use positions 0 to 4 and the sixth shuffles again and starts at
    // 0. The last country of one round can therefore also open the next.
    if (nextCountryIndex >= static_cast<int>(shuffledCountriesIndicies.size())) {
        nextCountryIndex = 0;
        ListExtensions::Shuffle(shuffledCountriesIndicies);
    }

    NPCData npc;
    const VehicleTemplateInfo& vehicle = vehicleIndex == -1
                                             ? vehicles[static_cast<size_t>(ListExtensions::GetRandomIndex(vehicles))]
                                             : vehicles[static_cast<size_t>(vehicleIndex)];
    npc.vehicleName = vehicle.name;
    npc.vehicleColorIndex = Random::Range(0, vehicle.colorCount);

    const CountryData& country = NextCountry();
    npc.country = country.countryName;
    npc.countryId = country.id;
    npc.name = CountryDataNames::GetRandomNameAndSurname(country);
    npc.birthDate = GetRandomBirthDate();
    npc.passportNumber = GetRandomPassportNumber();
    npc.entryReason = GetEntryReason(vehicle.type);
    npc.vehicleRegistrationNumber = GetRegistrationNumber();

    npc.bodyIndex = Random::Range(0, static_cast<int>(npcObjs.size()));
    // The + 1 lets the index equal the list size, which names no entry, so check it before
    // indexing: 4 hairs give 0 to 4. The body has no such extra value.
    npc.hairIndex = Random::Range(0, static_cast<int>(npcHairs.size()) + 1);
    npc.beardIndex = Random::Range(0, static_cast<int>(npcBeards.size()) + 1);
    npc.glassesIndex = Random::Range(0, static_cast<int>(npcGlasses.size()) + 1);

    const GameConfig& config = GameConfig::Instance();
    // Drawn once, so the cargo and the vehicle work with the same contraband type.
    const ContrabandType contrabandType = config.GetRandomContrabandType();
    int contrabandCount = Utility::WeightedRandom(config.contrabandChances);
    if (isSmuggler) {
        npc.isSmuggler = true;
        // Lifts a drawn 0 to 1 and leaves higher counts alone. Travellers without the flag keep
        // whatever count was drawn.
        contrabandCount = std::max(contrabandCount, 1);
    }
    Log::Warning("ContrabandCount: " + std::to_string(contrabandCount));

    // AddCargo lowers the count by the share it takes, so it must run before the vehicle is
    // filled: of 3 pieces with 2 in the cargo, 1 is left.
    if (vehicle.type == VehicleType::Truck) AddCargo(npc, contrabandType, contrabandCount);
    AddVehicleContraband(npc, vehicle, contrabandType, contrabandCount);

    std::array<const DocumentDefinition*, 4> definitions{};
    AddDocuments(npc, country, vehicle, definitions);

    int budget = Utility::WeightedRandom(config.documentMismatchChances);
    Log::Warning("Mismatched: " + std::to_string(budget));
    // Documents draw on the budget in slot order: if it is 3 and the passport uses 2, the next
    // slot is offered 1. A slot without a document passes null for both document and definition.
    for (size_t slot = 0; slot < npc.documents.size(); ++slot)
        budget -= MismatchData(npc.documents[slot].get(), definitions[slot], country, npc, vehicle, budget);
    return npc;
}

namespace {

// The two contraband arrays hold one entry per unit of the line and must keep the length of its
// count; they start with no contraband.
CargoData MakeCargoLine(const CargoType& type, ContrabandType contrabandType) {
    CargoData line;
    line.typeId = type.id;
    line.contrabandType = contrabandType;
    line.count = type.quantityRange.GetRandomInclusive();
    line.contrabandPlacement.assign(static_cast<size_t>(std::max(line.count, 0)), false);
    line.contrabandData.resize(static_cast<size_t>(std::max(line.count, 0)));
    return line;
}

// A vehicle piece is named after its placement; a cargo piece is found by its position in the line
// and gets no name.
std::shared_ptr<ContrabandData> NewContraband(std::string name) {
    auto data = std::make_shared<ContrabandData>();
    data->name = std::move(name);
    data->health = 100.0f;
    return data;
}

}  // namespace

void NPCDataGenerator::AddCargo(NPCData& npc, ContrabandType contrabandType, int& contrabandCount) {
    const GameConfig& config = GameConfig::Instance();
    // The chance is a percentage: the draw is 0 to 99, so 0 never passes and 100 always does.
    if (Random::Range(0, 100) < config.bigCargoChance) {
        // A heap is never searched piece by piece, so all contraband stays in the vehicle.
        if (const auto big = cargoList->GetNextBigCargo()) npc.cargoData.push_back(MakeCargoLine(*big, contrabandType));
        // Also leaves when no big cargo was available; the truck then has no cargo lines, and
        // AddDocuments makes no cargo list for it.
        return;
    }
    const int lines = config.cargoTypesRange.GetRandomInclusive();
    for (int i = 0; i < lines; ++i) {
        const auto type = cargoList->GetNextRandom();
        // Running out of types early is no error; the lines made so far stay.
        if (!type) break;
        npc.cargoData.push_back(MakeCargoLine(*type, contrabandType));
    }
    int slots = 0;
    for (const CargoData& line : npc.cargoData) slots += line.count;
    // The cargo's share is anything from none to all that fits: 12 units and 2 pieces give 0, 1 or
    // 2. The limit keeps the request below from exceeding the number of slots.
    int inCargo = Random::Range(0, std::min(slots, contrabandCount) + 1);
    contrabandCount -= inCargo;
    // Contraband of no type would be counted but could never be shown or found.
    if (contrabandType == ContrabandType::None) inCargo = 0;
    // Slots number the units through all lines, and subtracting the counts passed finds the line.
    // With counts 4, 3 and 5, slot 6 leaves 2 after the first line and lands on the third unit of
    // the second.
    for (int slot : Utility::GetRandomIndices(inCargo, 0, slots)) {
        for (CargoData& line : npc.cargoData) {
            if (slot < line.count) {
                // The flag and the object describe the same unit, so they are set together at one
                // index.
                line.contrabandPlacement[static_cast<size_t>(slot)] = true;
                line.contrabandData[static_cast<size_t>(slot)] = NewContraband({});
                break;
            }
            slot -= line.count;
        }
    }
}

void NPCDataGenerator::AddVehicleContraband(NPCData& npc, const VehicleTemplateInfo& vehicle,
                                            ContrabandType contrabandType, int contrabandCount) {
    vehicle.GetContrabandPlacementsOfType(contrabandType, contrabandCache);
    ListExtensions::Shuffle(contrabandCache);
    // Taking the front of the shuffled placements uses each entry at most once. Pieces beyond the
    // number of placements are dropped: 5 pieces and 3 placements make 3.
    const int pieces = std::min(contrabandCount, static_cast<int>(contrabandCache.size()));
    for (int i = 0; i < pieces; ++i) npc.contrabandData.push_back(NewContraband(contrabandCache[static_cast<size_t>(i)].name));
}

void NPCDataGenerator::AddDocuments(NPCData& npc, const CountryData& country, const VehicleTemplateInfo& vehicle,
                                    std::array<const DocumentDefinition*, 4>& definitions) {
    // Slot positions are fixed, and a document that does not apply leaves its slot null instead of
    // moving later ones up. CreateNew indexes both containers with the same slot, so DocumentSlots
    // must match the size of definitions.
    npc.documents.assign(NPCData::DocumentSlots, nullptr);
    definitions = {};
    definitions[0] = passportDefinition.get();
    // Compared with the address of the drawn country, not with its name or id.
    definitions[1] = ourCountry == &country ? citizenIDDefinition.get() : entryPermitDefinition.get();
    InitDocumentData(0, definitions[0], npc, country, vehicle);
    InitDocumentData(1, definitions[1], npc, country, vehicle);
    if (const auto regulation = regulations ? regulations->GetCurrent() : nullptr) {
        definitions[2] = regulation->relatedDocument.get();
        InitDocumentData(2, definitions[2], npc, country, vehicle);
    }
    // Depends on the cargo having been added already; a car has no lines and so gets no cargo
    // list.
    if (!npc.cargoData.empty()) {
        definitions[3] = cargoListDefinition.get();
        InitDocumentData(3, definitions[3], npc, country, vehicle);
    }
}

void NPCDataGenerator::InitDocumentData(int slot, const DocumentDefinition* definition, NPCData& npc,
                                        const CountryData& country, const VehicleTemplateInfo& vehicle) const {
    auto document = std::make_shared<DocumentData>();
    npc.documents[static_cast<size_t>(slot)] = document;
    // The slot already holds the new document, so a null definition leaves a document without
    // fields, not a null slot.
    if (!definition) return;
    document->definitionId = definition->id;
    for (const DocumentDefinitionField& definitionField : definition->fields) {
        DocumentField field;
        field.type = definitionField.type;
        field.canBeMismatched = !definitionField.alwaysTrue;
        field.isRegulationField = definitionField.isRegulationField;
        switch (field.type) {
            case DocumentFieldType::Name: field.stringValue = npc.name; break;
            case DocumentFieldType::BirthDate: field.dateValue = npc.birthDate; break;
            case DocumentFieldType::Country: field.stringValue = npc.country; break;
            // Drawn for each field and not kept on the traveller, so two documents can carry
            // different expiration dates.
            case DocumentFieldType::ExpirationDate: field.dateValue = GetExpirationDate(true); break;
            case DocumentFieldType::PassportNumber: field.stringValue = npc.passportNumber; break;
            // An index into this country's own stamps, meaningless without the country.
            case DocumentFieldType::Stamp: field.intValue = ListExtensions::GetRandomIndex(country.stamps); break;
            case DocumentFieldType::EntryReason: field.stringValue = EntryReasonNames::Name(npc.entryReason); break;
            case DocumentFieldType::CargoList:
                for (const CargoData& line : npc.cargoData) field.cargoQuantities.push_back(line.count);
                break;
            case DocumentFieldType::RegistrationNumber: field.stringValue = npc.vehicleRegistrationNumber; break;
            case DocumentFieldType::VehicleName: field.stringValue = vehicle.name; break;
            case DocumentFieldType::VehicleWeight: field.intValue = vehicle.maxWeight; break;
            case DocumentFieldType::VaccinationType: field.stringValue = ListExtensions::GetRandom(vaccinations); break;
            // The upper end is left out, so the vaccination lies 90 to 15 days back.
            case DocumentFieldType::VaccinationDate: field.dateValue = GetDateWithOffset(Random::Range(-90, -14)); break;
            case DocumentFieldType::Proffesion: field.stringValue = ListExtensions::GetRandom(proffesions); break;
            default: break;  // Photo, DocumentColor: nothing stored
        }
        document->fields.push_back(std::move(field));
    }
}

void NPCDataGenerator::ValidateNPCData(NPCData& npc) const {
    if (!countCargoObjects || !cargoList) return;
    for (CargoData& line : npc.cargoData) {
        const auto type = cargoList->Get(line.typeId);
        if (!type) continue;
        const int shown = countCargoObjects(*type);
        // Lines shrink but never grow: a count of 10 with 7 shown becomes 7, and the last three
        // entries of both arrays go, along with any contraband in them.
        if (shown >= line.count) continue;
        // A negative number would turn into a huge size in the casts below.
        line.count = std::max(shown, 0);
        line.contrabandPlacement.resize(static_cast<size_t>(line.count));
        line.contrabandData.resize(static_cast<size_t>(line.count));
        // Runs for each trimmed line, starting from the current counts, so the last rewrite
        // decides. A flag cleared by one pass stays cleared in the next.
        RewriteCargoLists(npc);
    }
}
