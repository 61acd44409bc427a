// Invariants over many generated travellers, and the steps of CreateNew.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "game/Cargo/CargoTypesList.h"
#include "game/GameState/GameConfig.h"
#include "game/NPC/EntryReasonNames.h"
#include "game/Regulations/RegulationsList.h"
#include "game/NPC/TravellerContentFixture.h"

namespace {

using T = DocumentFieldType;

// Adds helpers that check the shape of generated numbers and look up cargo types, on top of the
// shared traveller content.
class NPCDataGeneratorTest : public TravellerContentFixture {
protected:
    // Find's result is used without a null check, so the line's typeId must be in the generator's
    // cargo list.
    const CargoType& CargoTypeOf(const CargoData& line) const { return *generator->cargoList->Find(line.typeId); }

    // Accepts four capitals, a hyphen and four capitals, such as "ZAAA-AAAA". The length is tested
    // first, so the indexing stays in range.
    static bool IsPassportNumber(const std::string& s) {
        if (s.size() != 9 || s[4] != '-') return false;
        for (size_t i = 0; i < 9; ++i)
            if (i != 4 && (s[i] < 'A' || s[i] > 'Z')) return false;
        return true;
    }
    // Accepts three letters, two spaces, four digits and two letters, such as "ABC  1234DE".
    // Letters end at Y and digits at 8, because the upper end of these draws is not included.
    static bool IsRegistrationNumber(const std::string& s) {
        if (s.size() != 11 || s[3] != ' ' || s[4] != ' ') return false;
        for (size_t i : {0, 1, 2, 9, 10})
            if (s[i] < 'A' || s[i] > 'Y') return false;
        for (size_t i = 5; i < 9; ++i)
            if (s[i] < '0' || s[i] > '8') return false;
        return true;
    }
    // Whole years on 1 January of the game year.
    static int AgeOnNewYear(const Date& birth, int gameYear) {
        // Someone born after 1 January has not had the birthday yet, so a year comes off. Born on
        // 3 January 1921, in game year 1981: 60 - 1 = 59. Born on 1 January 1937: 44, with nothing
        // taken off.
        return gameYear - birth.years - ((birth.months > 1 || birth.days > 1) ? 1 : 0);
    }
};

}  // namespace

// Generates 600 travellers from a fixed seed and checks rules that must hold whatever was drawn.
// The sets and totals collected on the way show at the end that the sample really reached the
// interesting cases.
TEST_F(NPCDataGeneratorTest, InvariantsOverManyTravellers) {
    engine::Random::InitState(20261226);
    const GameConfig& config = GameConfig::Instance();
    int falsifiedFields = 0;
    std::set<std::string> vehiclesSeen;
    std::set<int> cargoPiecesSeen;
    for (int i = 0; i < 600; ++i) {
        // Every seventh traveller is asked for as a smuggler, starting with the first, so both
        // kinds share the same checks.
        const bool smuggler = i % 7 == 0;
        // An index of -1 leaves the choice of vehicle to the generator.
        const NPCData npc = generator->CreateNew(-1, smuggler);
        const VehicleTemplateInfo& vehicle = VehicleOf(npc);
        SCOPED_TRACE("traveller " + std::to_string(i) + " in a " + npc.vehicleName);

        ASSERT_TRUE(IsPassportNumber(npc.passportNumber)) << npc.passportNumber;
        ASSERT_TRUE(IsRegistrationNumber(npc.vehicleRegistrationNumber)) << npc.vehicleRegistrationNumber;
        ASSERT_EQ(npc.name.find(' '), npc.name.rfind(' '));  // first name, one space, surname
        ASSERT_LT(npc.vehicleColorIndex, vehicle.colorCount);
        ASSERT_LT(npc.bodyIndex, 3);
        ASSERT_LE(npc.hairIndex, 2);
        ASSERT_LE(npc.beardIndex, 1);
        ASSERT_LE(npc.glassesIndex, 2);
        ASSERT_EQ(npc.isSmuggler, smuggler);
        ASSERT_TRUE(npc.contrabandPlacements_OLD.empty());

        const int age = AgeOnNewYear(npc.birthDate, config.gameYear);
        // The lower end is one year less because the first day that can be drawn is 1 January of
        // the year in which the youngest age is reached: for 25 in game year 1981 that is 1
        // January 1957, which makes 24.
        ASSERT_GE(age, config.youngAgeMinMax.min - 1);
        ASSERT_LE(age, config.oldAgeMinMax.max);

        const auto& reasons = vehicle.type == VehicleType::Car ? NPCDataGenerator::entryReasonsCar
                                                               : NPCDataGenerator::entryReasonsTruck;
        ASSERT_NE(std::find(reasons.begin(), reasons.end(), npc.entryReason), reasons.end());

        // Cargo: trucks only; a big cargo alone and clean; slots and data as long as the line.
        ASSERT_EQ(npc.documents.size(), 4u);
        if (vehicle.type != VehicleType::Truck) {
            ASSERT_TRUE(npc.cargoData.empty());
            ASSERT_FALSE(npc.documents[3]);
        } else {
            // A truck has a cargo document exactly when it has cargo.
            ASSERT_EQ(static_cast<bool>(npc.documents[3]), !npc.cargoData.empty());
        }
        int cargoPieces = 0;
        for (const CargoData& line : npc.cargoData) {
            const CargoType& type = CargoTypeOf(line);
            ASSERT_GE(line.count, type.quantityRange.min);
            ASSERT_LE(line.count, type.quantityRange.max);
            ASSERT_EQ(line.contrabandPlacement.size(), static_cast<size_t>(line.count));
            ASSERT_EQ(line.contrabandData.size(), static_cast<size_t>(line.count));
            for (int slot = 0; slot < line.count; ++slot) {
                const bool holds = line.contrabandPlacement[static_cast<size_t>(slot)];
                // Placement flag and piece must agree for each slot, or a piece would be counted
                // without being there, or be there without being counted.
                ASSERT_EQ(holds, static_cast<bool>(line.contrabandData[static_cast<size_t>(slot)]));
                if (holds) {
                    // A piece in the cargo has no name, since its slot says where it is. Pieces in
                    // the vehicle carry the name of their placement, checked further down.
                    ASSERT_TRUE(line.contrabandData[static_cast<size_t>(slot)]->name.empty());
                    ASSERT_EQ(line.contrabandData[static_cast<size_t>(slot)]->health, 100.0f);
                }
                cargoPieces += holds;
            }
            if (type.bigCargo) {
                ASSERT_EQ(npc.cargoData.size(), 1u);
                ASSERT_EQ(cargoPieces, 0);
            }
        }
        // A big cargo travels alone and may fall below the configured number of lines, so the
        // range applies to ordinary cargo only.
        if (!npc.cargoData.empty() && !CargoTypeOf(npc.cargoData[0]).bigCargo) {
            ASSERT_GE(static_cast<int>(npc.cargoData.size()), config.cargoTypesRange.min);
            ASSERT_LE(static_cast<int>(npc.cargoData.size()), config.cargoTypesRange.max);
        }

        // Vehicle contraband: distinct placements of the traveller's one type, at most all of them.
        std::set<std::string> names;
        // The type can be read only from a cargo line. Without cargo it stays None here, and only
        // the uniqueness of the names is checked.
        const ContrabandType type = npc.cargoData.empty() ? ContrabandType::None : npc.cargoData[0].contrabandType;
        for (const auto& piece : npc.contrabandData) {
            // insert reports false for a name already in the set, which would mean two pieces in
            // one placement.
            ASSERT_TRUE(names.insert(piece->name).second);
            ASSERT_EQ(piece->health, 100.0f);
            if (type != ContrabandType::None) {
                // rfind with start position 0 can match only at the beginning, so this tests that
                // the name starts with the prefix for the type.
                ASSERT_EQ(piece->name.rfind("Stash_" + std::to_string(static_cast<int>(type)) + "_", 0), 0u);
            }
        }
        ASSERT_LE(npc.contrabandData.size(), 2u);
        if (smuggler) {
            // A smuggler must carry at least one piece, in the cargo or in the vehicle.
            ASSERT_GE(npc.ContrabandCount(), 1);
        }

        // Documents: citizen ID at home, entry permit abroad; a regulation document slot.
        const int expectedSlot1 = npc.countryId == generator->ourCountry->id ? generator->citizenIDDefinition->id
                                                                             : generator->entryPermitDefinition->id;
        ASSERT_EQ(npc.documents[0]->definitionId, generator->passportDefinition->id);
        ASSERT_EQ(npc.documents[1]->definitionId, expectedSlot1);
        ASSERT_TRUE(npc.documents[2]);

        // Every falsified field reads differently from the truth; a budget of b falsifies b - 1 at most.
        int mismatched = 0;
        for (const auto& document : npc.documents) {
            // Slot 3 is empty for travellers without cargo.
            if (!document) continue;
            for (const DocumentField& field : document->fields) {
                if (!field.isMismatched) continue;
                ++mismatched;
                ASSERT_TRUE(field.canBeMismatched);
                switch (field.type) {
                    case T::Name: ASSERT_NE(field.stringValue, npc.name); break;
                    case T::Country: ASSERT_NE(field.stringValue, npc.country); break;
                    case T::PassportNumber: ASSERT_NE(field.stringValue, npc.passportNumber); break;
                    case T::RegistrationNumber: ASSERT_NE(field.stringValue, npc.vehicleRegistrationNumber); break;
                    case T::EntryReason: ASSERT_NE(field.stringValue, EntryReasonNames::Name(npc.entryReason)); break;
                    case T::VehicleName: ASSERT_NE(field.stringValue, npc.vehicleName); break;
                    case T::VehicleWeight: {
                        const int delta = std::abs(field.intValue - vehicle.maxWeight);
                        // The weight rule moves by 100 to 400 in steps of 100, so a flagged weight
                        // is never equal to the true one.
                        ASSERT_TRUE(delta >= 100 && delta <= 400 && delta % 100 == 0) << delta;
                        break;
                    }
                    // The falsified declaration raises the first line only, and a raise of 0 is
                    // not flagged, so the first quantity must be strictly greater.
                    case T::CargoList: ASSERT_GT(field.cargoQuantities[0], npc.cargoData[0].count); break;
                    case T::BirthDate:
                    // MismatchData does not flag these types, so a flag here means an invisible
                    // change was counted.
                    case T::Photo: FAIL() << "a field nobody can see changed was flagged"; break;
                    default: break;
                }
            }
        }
        // The last index of the list is the largest budget, size - 1, and a budget allows one
        // falsified field less than its value. With six entries that is budget 5 and at most 4
        // fields.
        ASSERT_LE(mismatched, static_cast<int>(config.documentMismatchChances.size()) - 2);
        falsifiedFields += mismatched;
        vehiclesSeen.insert(npc.vehicleName);
        cargoPiecesSeen.insert(cargoPieces);
    }
    // The sample reaches every vehicle kind, falsified papers and contraband in cargo.
    EXPECT_EQ(vehiclesSeen.size(), 3u);
    EXPECT_GT(falsifiedFields, 100);
    // At least two different numbers of pieces must occur, so the slot checks above did not run on
    // empty slots alone.
    EXPECT_GT(cargoPiecesSeen.size(), 1u);
}

// In a run as long as the country list, a set of the same size means no country came twice. The
// runs match the passes of the bag only if no traveller is created before the loop.
TEST_F(NPCDataGeneratorTest, CountriesComeOncePerPassOfTheBag) {
    engine::Random::InitState(77);
    const int countries = generator->countries->Count();
    ASSERT_GE(countries, 5);
    for (int pass = 0; pass < 4; ++pass) {
        std::set<int> seen;
        for (int i = 0; i < countries; ++i) seen.insert(generator->CreateNew(-1, false).countryId);
        EXPECT_EQ(static_cast<int>(seen.size()), countries) << "pass " << pass;
    }
}

TEST_F(NPCDataGeneratorTest, AChosenVehicleIsUsed) {
    engine::Random::InitState(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(generator->CreateNew(1, false).vehicleName, "Lorry");
}

// A list with a single entry always gives a count of 0. An ordinary traveller then carries
// nothing, while the smuggler flag raises the count to one.
TEST_F(NPCDataGeneratorTest, ASmugglerWithACountOfZeroStillCarriesOnePiece) {
    GameConfig::Instance().contrabandChances = {1.0f};
    engine::Random::InitState(8);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(generator->CreateNew(0, false).ContrabandCount(), 0);
        EXPECT_EQ(generator->CreateNew(0, true).ContrabandCount(), 1);
    }
}

// The car has two placements and no cargo, so of eight pieces two are hidden and the other six are
// dropped without failing.
TEST_F(NPCDataGeneratorTest, ContrabandBeyondThePlacementsIsDropped) {
    GameConfig::Instance().contrabandChances = {0, 0, 0, 0, 0, 0, 0, 0, 1.0f};  // eight pieces
    engine::Random::InitState(12);
    for (int i = 0; i < 30; ++i) {
        const NPCData npc = generator->CreateNew(0, false);  // a car: no cargo slots
        EXPECT_EQ(npc.contrabandData.size(), 2u);
    }
}

// Part of the three pieces goes into the cargo and the rest into the vehicle, which holds two at
// most. With one in the cargo the vehicle gets 2; with none in the cargo 3 are left, 2 fit and one
// is lost.
TEST_F(NPCDataGeneratorTest, TrucksSplitContrabandBetweenCargoAndVehicle) {
    GameConfig& config = GameConfig::Instance();
    config.contrabandChances = {0, 0, 0, 1.0f};  // three pieces
    config.bigCargoChance = 0;
    engine::Random::InitState(31);
    std::set<int> inCargoSeen;
    for (int i = 0; i < 200; ++i) {
        const NPCData npc = generator->CreateNew(1, false);
        int slots = 0;
        int inCargo = 0;
        for (const CargoData& line : npc.cargoData) {
            slots += line.count;
            // Counts the marked slots, since a cargo line has a flag for each piece of cargo and
            // not only for those with contraband.
            inCargo += static_cast<int>(std::count(line.contrabandPlacement.begin(), line.contrabandPlacement.end(), true));
        }
        ASSERT_LE(inCargo, std::min(slots, 3));
        ASSERT_EQ(npc.contrabandData.size(), static_cast<size_t>(std::min(3 - inCargo, 2)));
        inCargoSeen.insert(inCargo);
    }
    // Each possible split has to occur in the 200 trucks, so the limits above are tested at both
    // ends.
    EXPECT_EQ(inCargoSeen, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(NPCDataGeneratorTest, ContrabandOfNoTypeIsNeverHiddenInCargo) {
    // Such pieces could be counted by the inspection but never shown or found.
    GameConfig& config = GameConfig::Instance();
    // Without type chances no contraband type can be chosen, although two pieces are asked for.
    config.contrabandTypeChances.clear();
    config.contrabandChances = {0, 0, 1.0f};
    config.bigCargoChance = 0;
    engine::Random::InitState(23);
    for (int i = 0; i < 50; ++i) {
        const NPCData npc = generator->CreateNew(1, false);
        // Shows that there was cargo to hide something in, so the count of 0 does not come from an
        // empty truck.
        ASSERT_FALSE(npc.cargoData.empty());
        EXPECT_EQ(npc.ContrabandCount(), 0);
    }
}

// The contraband count is one here, and since a big cargo takes none, the piece has to end up in
// the vehicle.
TEST_F(NPCDataGeneratorTest, BigCargoIsAloneAndClean) {
    GameConfig& config = GameConfig::Instance();
    config.bigCargoChance = 100;
    config.contrabandChances = {0, 1.0f};
    engine::Random::InitState(41);
    for (int i = 0; i < 50; ++i) {
        const NPCData npc = generator->CreateNew(1, false);
        ASSERT_EQ(npc.cargoData.size(), 1u);
        EXPECT_TRUE(CargoTypeOf(npc.cargoData[0]).bigCargo);
        EXPECT_EQ(std::count(npc.cargoData[0].contrabandPlacement.begin(), npc.cargoData[0].contrabandPlacement.end(), true), 0);
        EXPECT_EQ(npc.contrabandData.size(), 1u);
    }
}

// A car is used, so the cargo slot is empty as well as the regulation slot.
TEST_F(NPCDataGeneratorTest, WithoutARegulationDocumentSlotTwoHoldsNoFields) {
    engine::Random::InitState(2);
    generator->regulations = nullptr;
    const NPCData npc = generator->CreateNew(0, false);
    EXPECT_FALSE(npc.documents[2]);
    EXPECT_FALSE(npc.documents[3]);
}

TEST_F(NPCDataGeneratorTest, TheRegulationDocumentFollowsTheRegulationInForce) {
    auto regulations = generator->regulations;
    std::shared_ptr<RegulationDefinition> vaccination;
    // A regulation may have no related document, so that is tested before its name is read.
    for (const auto& element : regulations->elements)
        if (element->relatedDocument && element->relatedDocument->name == "VaccinationCertificateDefinition")
            vaccination = element.Lock();
    ASSERT_TRUE(vaccination);
    // The regulation, its saved id and the time of the last change are set together, so that the
    // generator finds one consistent state.
    regulations->currentRegulation = vaccination;
    GameState::saveData().currentRegulationId = vaccination->id;
    GameState::saveData().lastRegulationChange = engine::Clock::UtcNow();
    engine::Random::InitState(6);
    const NPCData npc = generator->CreateNew(0, false);
    ASSERT_TRUE(npc.documents[2]);
    EXPECT_EQ(npc.documents[2]->definitionId, vaccination->relatedDocument->id);
    const DocumentField type = npc.FindField(T::VaccinationType);
    // The certificate must show one of the known vaccinations. This holds for a falsified field
    // too, since the rule picks from the same list.
    EXPECT_NE(std::find(generator->vaccinations.begin(), generator->vaccinations.end(), type.stringValue),
              generator->vaccinations.end());
    EXPECT_TRUE(type.isRegulationField);
}

// Scripts one float for the age group and one int for the number of days to go back from the
// group's latest birth date.
TEST_F(NPCDataGeneratorTest, BirthDatesCountBackFromNewYearOfTheGameYear) {
    // Old drivers (45..60): the first day drawn is 1 January of year 45, the last 30 December of 60.
    engine::Random::UseScripted().Floats({0.1f}).Ints({0});
    EXPECT_EQ(NPCDataGenerator::GetRandomBirthDate(), Date(1937, 1, 1));  // 44 on 1 January 1981
    engine::Random::UseScripted().Floats({0.1f}).Ints({5842});
    // From 1 January 1921 to 1 January 1937 there are 16 years with 4 leap days, 5844 days. Going
    // back 5842 of them lands on 3 January 1921.
    EXPECT_EQ(NPCDataGenerator::GetRandomBirthDate(), Date(1921, 1, 3));  // 59 on 1 January 1981
    // A draw of exactly the old-driver chance picks a young driver (25..44).
    engine::Random::UseScripted().Floats({0.25f}).Ints({0});
    // The comparison is strict: 0.1 is below the chance of 0.25 and gives an old driver, 0.25
    // itself does not. The youngest possible one is then born on 1 January 1957.
    EXPECT_EQ(NPCDataGenerator::GetRandomBirthDate(), Date(1957, 1, 1));
}

// Valid and expired dates must lie on their own side of today by 1 to 249 days. Today itself is in
// neither range, so a document's state is never in doubt.
TEST_F(NPCDataGeneratorTest, DatesOfDocuments) {
    engine::Random::InitState(19);
    // Game "today" is 1983-06-15: the fixed clock's 2026 moved by 1981 - 2024.
    const auto dayNumber = [](const Date& d) {
        // Moves the game year forward by 43, so 1983 becomes 2026, and divides by the length of a
        // day. Dates can then be compared as whole day numbers.
        return engine::Clock::FromCivil({d.years + 2024 - 1981, d.months, d.days}) / (864000000000LL);
    };
    const int64_t today = engine::Clock::FromCivil({2026, 6, 15}) / 864000000000LL;
    for (int i = 0; i < 300; ++i) {
        const Date valid = NPCDataGenerator::GetExpirationDate(true);
        const Date expired = NPCDataGenerator::GetExpirationDate(false);
        ASSERT_GE(dayNumber(valid) - today, 1);
        ASSERT_LE(dayNumber(valid) - today, 249);
        ASSERT_LE(dayNumber(expired) - today, -1);
        ASSERT_GE(dayNumber(expired) - today, -249);
    }
}
