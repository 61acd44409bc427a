// The seven condition kinds, judged on the documents as written and the cargo as carried.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/Regulations/AgeCondition.h"
#include "game/Regulations/CargoCategoryCondition.h"
#include "game/Regulations/CargoLimitCondition.h"
#include "game/Regulations/EntryReasonCondition.h"
#include "game/Regulations/NoCargoCondition.h"
#include "game/Regulations/ProhibitedProffesionCondition.h"
#include "game/Regulations/RegulationDefinition.h"
#include "game/Regulations/VaccineCondition.h"
#include "game/Utility/Date.h"
#include "engine/Core/Clock.h"

namespace {

using T = DocumentFieldType;

// Each test builds conditions over these two countries and two cargo types, then judges travellers
// put together by the helpers below.
class RegulationConditionTest : public testing::Test {
protected:
    void SetUp() override {
        // Game date 1983-03-10 (real 2026 moved to the game year 1981).
        engine::Clock::SetFixed(engine::Clock::FromCivil({2026, 3, 10}, 12));
        // Travellers carry only a number for their country, so Traveller(1, ...) belongs to home
        // and Traveller(2, ...) to the other country.
        home->id = 1;
        other->id = 2;
        // Cargo lines refer to these ids: {2, 3} is three bricks and {1, 4} is four apples.
        apples->id = 1;
        apples->category = CargoCategory::Food;
        bricks->id = 2;
        bricks->category = CargoCategory::Other;
        cargo->elements = {engine::AssetRef<CargoType>(apples), engine::AssetRef<CargoType>(bricks)};
    }
    // The clock is set through static calls and outlives the fixture, so a date left fixed would
    // leak into later tests.
    void TearDown() override { engine::Clock::UseSystemClock(); }

    // A traveller of a country with one document of these fields and these cargo lines.
    static NPCData Traveller(int countryId, std::vector<DocumentField> fields, std::vector<std::pair<int, int>> lines = {}) {
        NPCData npc;
        npc.countryId = countryId;
        // Makes room for all slots, so a test can fill a later one by index.
        npc.documents.resize(NPCData::DocumentSlots);
        // The first document exists even when no fields are given, so the cases without a field
        // judge a document that lacks it, not a missing document.
        npc.documents[0] = std::make_shared<DocumentData>();
        npc.documents[0]->fields = std::move(fields);
        for (auto [typeId, count] : lines) {
            CargoData line;
            line.typeId = typeId;
            line.count = count;
            npc.cargoData.push_back(line);
        }
        return npc;
    }
    static DocumentField Text(T type, std::string value) {
        DocumentField field;
        field.type = type;
        field.stringValue = std::move(value);
        return field;
    }
    static DocumentField Born(Date date) {
        DocumentField field;
        field.type = T::BirthDate;
        field.dateValue = date;
        return field;
    }
    // The quantities go by position with the traveller's cargo lines, not with type ids:
    // Declared({11}) beside {{2, 10}} claims 11 bricks where 10 are carried.
    static DocumentField Declared(std::vector<int> quantities) {
        DocumentField field;
        field.type = T::CargoList;
        field.cargoQuantities = std::move(quantities);
        return field;
    }

    std::shared_ptr<CountryData> home = std::make_shared<CountryData>();
    std::shared_ptr<CountryData> other = std::make_shared<CountryData>();
    std::shared_ptr<CargoType> apples = std::make_shared<CargoType>();
    std::shared_ptr<CargoType> bricks = std::make_shared<CargoType>();
    std::shared_ptr<CargoTypesList> cargo = std::make_shared<CargoTypesList>();
};

}  // namespace

// The conditions stay the same for all rows; only the traveller changes, so a row differs from its
// neighbours in the one thing its label names.
TEST_F(RegulationConditionTest, Table) {
    AgeCondition age;
    // Matched by id against the traveller's country, so travellers from elsewhere pass whatever
    // their age.
    age.country = engine::AssetRef<CountryData>(home);
    age.minAge = 30;

    CargoCategoryCondition noFood;
    noFood.cargoList = engine::AssetRef<CargoTypesList>(cargo);
    noFood.prohibitedCategories = {CargoCategory::Food};

    CargoLimitCondition limit;
    limit.cargoTypes = engine::AssetRef<CargoTypesList>(cargo);
    limit.country = engine::AssetRef<CountryData>(home);
    // Only bricks are limited, and 10 itself is still allowed. Apples have no entry, so a declared
    // 50 of them passes.
    limit.limits.push_back({engine::AssetRef<CargoType>(bricks), 10});

    EntryReasonCondition work;
    work.country = engine::AssetRef<CountryData>(home);
    work.entryReason = EntryReason::Work;

    NoCargoCondition noCargoHome;
    noCargoHome.appliedCountry = engine::AssetRef<CountryData>(home);
    // Leaves the country unset, which widens the ban to all travellers instead of switching it
    // off.
    NoCargoCondition noCargoAnybody;

    ProhibitedProffesionCondition noPress;
    // Compared as exact text, so "Artist" with a capital is not blocked. A document without the
    // field fails, because the profession cannot be checked.
    noPress.blockedProffesions = {"journalist", "artist"};

    VaccineCondition vaccine;
    vaccine.vaccine = "vac_rubeola";

    struct Case {
        const char* what;
        // Held by reference to keep the derived type; the conditions declared above therefore have
        // to outlive the table.
        const RegulationCondition& condition;
        NPCData npc;
        bool compliant;
    };
    // On the fixed game date 1983-03-10 someone born on 1953-03-10 turns 30 that day and passes,
    // while someone born a day later is still 29 and fails. For the limit, the declared number is
    // judged: 11 declared fails although 10 are carried. Carrying cargo without a declaration
    // fails too, but without cargo none is needed.
    const Case cases[] = {
        {"age: 30 on the day", age, Traveller(1, {Born({1953, 3, 10})}), true},
        {"age: the day before turning 30", age, Traveller(1, {Born({1953, 3, 11})}), false},
        {"age: older", age, Traveller(1, {Born({1940, 1, 1})}), true},
        {"age: another country", age, Traveller(2, {Born({1980, 1, 1})}), true},
        {"age: no birth date", age, Traveller(1, {}), false},
        {"no food: a food line whatever the papers say", noFood, Traveller(2, {}, {{2, 3}, {1, 4}}), false},
        {"no food: other cargo only", noFood, Traveller(2, {}, {{2, 3}}), true},
        {"no food: no cargo", noFood, Traveller(1, {}), true},
        {"limit: declared 10 of 10", limit, Traveller(1, {Declared({10})}, {{2, 10}}), true},
        {"limit: declared 11 while carrying 10", limit, Traveller(1, {Declared({11})}, {{2, 10}}), false},
        {"limit: types without a limit", limit, Traveller(1, {Declared({50})}, {{1, 50}}), true},
        {"limit: another country", limit, Traveller(2, {Declared({99})}, {{2, 99}}), true},
        {"limit: cargo but no declaration", limit, Traveller(1, {}, {{2, 3}}), false},
        {"limit: no cargo at all", limit, Traveller(1, {}), true},
        {"reason: work", work, Traveller(1, {Text(T::EntryReason, "Work")}), true},
        {"reason: falsified to trade", work, Traveller(1, {Text(T::EntryReason, "Trade")}), false},
        {"reason: no field", work, Traveller(1, {}), false},
        {"reason: another country", work, Traveller(2, {Text(T::EntryReason, "Visit")}), true},
        {"no cargo: applied country with cargo", noCargoHome, Traveller(1, {}, {{1, 1}}), false},
        {"no cargo: applied country without", noCargoHome, Traveller(1, {}), true},
        {"no cargo: another country with cargo", noCargoHome, Traveller(2, {}, {{1, 1}}), true},
        {"no cargo: no country set means everybody", noCargoAnybody, Traveller(2, {}, {{1, 1}}), false},
        {"profession: allowed", noPress, Traveller(2, {Text(T::Proffesion, "baker")}), true},
        {"profession: blocked", noPress, Traveller(2, {Text(T::Proffesion, "artist")}), false},
        {"profession: exact text only", noPress, Traveller(2, {Text(T::Proffesion, "Artist")}), true},
        {"profession: no field", noPress, Traveller(2, {}), false},
        {"vaccine: the required one", vaccine, Traveller(1, {Text(T::VaccinationType, "vac_rubeola")}), true},
        {"vaccine: another one", vaccine, Traveller(1, {Text(T::VaccinationType, "vac_grippex")}), false},
        {"vaccine: no certificate", vaccine, Traveller(1, {}), false},
    };
    // EXPECT lets the loop go on after a failing row, and the label tells which row it was.
    for (const Case& c : cases) EXPECT_EQ(c.condition.IsCompliant(c.npc), c.compliant) << c.what;
}

TEST_F(RegulationConditionTest, TheFirstFieldOfATypeIsJudgedEvenWhenFalsified) {
    VaccineCondition vaccine;
    vaccine.vaccine = "vac_rubeola";
    NPCData npc = Traveller(1, {Text(T::VaccinationType, "vac_typhora")});
    // Slot 1 stays unfilled, so the search has to cope with a gap between documents.
    npc.documents[2] = std::make_shared<DocumentData>();
    npc.documents[2]->fields = {Text(T::VaccinationType, "vac_rubeola")};
    // The required vaccine is in the later document, but the first field found decides, so a
    // matching one further on does not help.
    EXPECT_FALSE(vaccine.IsCompliant(npc));
}

TEST_F(RegulationConditionTest, ARegulationAsksItsCondition) {
    auto condition = std::make_shared<VaccineCondition>();
    condition->vaccine = "vac_rubeola";
    RegulationDefinition regulation;
    // A regulation without a condition has nothing to break, so even a traveller without papers
    // complies.
    EXPECT_TRUE(regulation.IsCompliant(Traveller(1, {})));
    // AssetRef is built for the base type here, so the pointer is converted to the base first; it
    // still shares ownership with condition.
    regulation.condition = engine::AssetRef<RegulationCondition>(std::static_pointer_cast<RegulationCondition>(condition));
    // The same traveller as before now fails, which shows that the answer comes from the
    // condition.
    EXPECT_FALSE(regulation.IsCompliant(Traveller(1, {})));
    EXPECT_TRUE(regulation.IsCompliant(Traveller(1, {Text(T::VaccinationType, "vac_rubeola")})));
}
