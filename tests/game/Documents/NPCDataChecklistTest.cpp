// Field look-ups of a traveller: FindField, the inspection checklist and the correct answers.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/Documents/NPCData.h"

namespace {

using T = DocumentFieldType;

// Shorthand for a document field, filled in member order. The defaults make {T::Name} a correct,
// checkable, non-regulation field, so a test row spells out just what differs from that.
struct F {
    T type;
    bool mismatched = false;
    bool canBeMismatched = true;
    bool regulation = false;
    std::string value = {};
};

// Builds a document whose fields keep the given order, which matters because the look-ups depend
// on which field comes first.
std::shared_ptr<DocumentData> Doc(std::vector<F> fields) {
    auto doc = std::make_shared<DocumentData>();
    for (const F& f : fields) {
        DocumentField field;
        field.type = f.type;
        field.isMismatched = f.mismatched;
        field.canBeMismatched = f.canBeMismatched;
        field.isRegulationField = f.regulation;
        field.stringValue = f.value;
        doc->fields.push_back(field);
    }
    return doc;
}

// Puts the documents into the slots from the front, so the position in the list is the slot
// number.
NPCData Traveller(std::vector<std::shared_ptr<DocumentData>> documents) {
    NPCData npc;
    npc.documents = std::move(documents);
    // Pads the list with null pointers up to the slot count, so the look-ups also meet empty
    // slots. A list longer than DocumentSlots would be cut here.
    npc.documents.resize(NPCData::DocumentSlots);
    return npc;
}

}  // namespace

TEST(NPCDataFindField, TakesTheFirstFieldOverTheSlotsAndSkipsEmptyOnes) {
    // Slot 0 is null and slot 1 has no fields, so the search has to pass both before it finds
    // "first" in slot 2. CargoList stands in slot 3 behind another Name, which shows that the
    // search reaches the last document and looks past its first field.
    const NPCData npc = Traveller({nullptr, Doc({}), Doc({{T::Name, false, true, false, "first"}}),
                                   Doc({{T::Name, false, true, false, "second"}, {T::CargoList}})});
    EXPECT_EQ(npc.FindField(T::Name).stringValue, "first");
    EXPECT_EQ(npc.FindField(T::CargoList).type, T::CargoList);
    // A miss is reported as a default field with type None, not as an error, so callers have to
    // test the type.
    const DocumentField none = npc.FindField(T::Proffesion);
    EXPECT_EQ(none.type, T::None);
    EXPECT_TRUE(none.stringValue.empty());
    EXPECT_FALSE(none.isMismatched);
}

TEST(NPCDataFindField, ATravellerWithoutCargoOrRegulationHasNoCargoList) {
    const NPCData npc = Traveller({Doc({{T::Name}, {T::BirthDate}}), Doc({{T::Name}})});
    EXPECT_EQ(npc.FindField(T::CargoList).type, T::None);
}

TEST(NPCDataGetUniqueFieldsToCheck, Table) {
    // A row gives the documents in slot order and the checklist expected from them. One field is
    // kept per type: a mismatched field replaces the one kept so far, while a correct one never
    // replaces anything. A replacement keeps the place of its type, so BirthDate "b" from the
    // second document still comes before Country.
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<DocumentData>> documents;
        std::vector<std::pair<T, std::string>> expected;  // type and value, in checklist order
    };
    const std::vector<Case> cases = {
        {"second name mismatched wins",
         {Doc({{T::Name, false, true, false, "passport"}}), Doc({{T::Name, true, true, false, "id"}})},
         {{T::Name, "id"}}},
        {"earlier mismatched stays over a later correct one",
         {Doc({{T::Name, true, true, false, "passport"}}), Doc({{T::Name, false, true, false, "id"}})},
         {{T::Name, "passport"}}},
        {"last of several mismatched wins",
         {Doc({{T::Name, true, true, false, "a"}}), Doc({{T::Name, true, true, false, "b"}}),
          Doc({{T::Name, true, true, false, "c"}})},
         {{T::Name, "c"}}},
        {"regulation and always-true fields are left out even when mismatched",
         {Doc({{T::VaccinationType, true, true, true, "vac"}, {T::Country, true, false, false, "x"},
               {T::PassportNumber, false, true, false, "p"}})},
         {{T::PassportNumber, "p"}}},
        {"types keep the order in which they first appear",
         {Doc({{T::Name, false, true, false, "n"}, {T::BirthDate}}),
          Doc({{T::Country, false, true, false, "c"}, {T::BirthDate, true, true, false, "b"}, {T::Name}})},
         {{T::Name, "n"}, {T::BirthDate, "b"}, {T::Country, "c"}}},
        {"empty slots and empty documents", {nullptr, Doc({}), nullptr, nullptr}, {}},
    };
    for (const Case& c : cases) {
        const auto checklist = Traveller(c.documents).GetUniqueFieldsToCheck();
        // An assertion rather than an expectation, because the loop below indexes both lists and
        // would run past the end of the shorter one.
        ASSERT_EQ(checklist.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < checklist.size(); ++i) {
            EXPECT_EQ(checklist[i].type, c.expected[i].first) << c.what;
            EXPECT_EQ(checklist[i].stringValue, c.expected[i].second) << c.what;
        }
    }
}

TEST(NPCDataChecklist, CorrectFieldComparisonIsFalseForAnyMismatchedFieldOfAType) {
    // Name is correct first and mismatched later, Country the other way round, so neither order
    // may hide the mismatch. The second Name also has canBeMismatched false: unlike the checklist,
    // the comparison still counts it. Stamp appears once and is correct, giving the one true
    // entry.
    const NPCData npc =
        Traveller({Doc({{T::Name}, {T::Country, true}}), Doc({{T::Name, true, false}, {T::Country}, {T::Stamp}})});
    const auto comparison = npc.GetCorrectFieldComparison();
    EXPECT_EQ(comparison.size(), 3u);
    EXPECT_FALSE(comparison.at(T::Name));
    EXPECT_FALSE(comparison.at(T::Country));
    EXPECT_TRUE(comparison.at(T::Stamp));
}

TEST(NPCDataChecklist, CorrectCargoComparisonReadsTheCargoListSlot) {
    NPCData npc = Traveller({Doc({{T::Name}})});
    // No cargo list gives an empty optional, which callers can tell apart from a list with wrong
    // quantities. It holds for an empty slot 3 and, below, for a document there that has no
    // CargoList field.
    EXPECT_FALSE(npc.GetCorrectCargoComparison().has_value());
    npc.documents[3] = Doc({{T::RegistrationNumber}});
    EXPECT_FALSE(npc.GetCorrectCargoComparison().has_value());

    npc.cargoData.resize(2);
    npc.cargoData[0].count = 5;
    npc.cargoData[1].count = 7;
    npc.documents[3] = Doc({{T::CargoList}});
    // Quantities are compared with the cargo by position: 5 against a count of 5 is true, 9
    // against 7 is false.
    npc.documents[3]->fields[0].cargoQuantities = {5, 9};
    EXPECT_EQ(npc.GetCorrectCargoComparison(), (std::vector<bool>{true, false}));
}

TEST(NPCDataChecklist, ContrabandCountAddsCargoSlotsAndVehiclePlacements) {
    NPCData npc;
    // One contraband entry, plus two true placements in the first cargo and one in the second,
    // makes 1 + 2 + 1 = 4. False placements add nothing.
    npc.contrabandData.push_back(std::make_shared<ContrabandData>());
    npc.cargoData.resize(2);
    npc.cargoData[0].contrabandPlacement = {true, false, true};
    npc.cargoData[1].contrabandPlacement = {false, true};
    EXPECT_EQ(npc.ContrabandCount(), 4);
}
