/*
 * Checks what a traveller's documents and cargo yield: field look-ups, the inspection checklist,
 * the correct answers and the contraband count. Two helpers build fields and documents, and each
 * test puts them into the slots of a fresh NPCData before querying it, so no state passes between
 * tests. Slot order is part of the input: it decides which of two equal types is chosen, and the
 * cargo list is placed in the fourth slot.
 */
#include "game/Documents/NPCData.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The defaults describe a correct field that could have been falsified and belongs to no
// regulation. Tests override the flags from left to right, so setting the regulation flag means
// giving the two before it as well.
DocumentField Field(DocumentFieldType type, const char* value, bool mismatched = false, bool canBeMismatched = true,
                    bool regulation = false) {
    DocumentField field;
    field.type = type;
    field.stringValue = value;
    field.isMismatched = mismatched;
    field.canBeMismatched = canBeMismatched;
    field.isRegulationField = regulation;
    return field;
}

// Takes the fields by value and moves them in, keeping their order.
std::shared_ptr<DocumentData> Document(std::vector<DocumentField> fields) {
    auto document = std::make_shared<DocumentData>();
    document->fields = std::move(fields);
    return document;
}

TEST(NPCData, ATravellerWithoutCargoOrRegulationHasNoCargoList) {
    NPCData npc;
    // A filled document, one without fields and two empty slots: the look-ups must cope with all
    // three.
    npc.documents = {Document({Field(DocumentFieldType::Name, "A B")}), Document({}), nullptr, nullptr};
    EXPECT_EQ(npc.FindField(DocumentFieldType::CargoList).type, DocumentFieldType::None);
    EXPECT_EQ(npc.FindField(DocumentFieldType::Name).stringValue, "A B");
    EXPECT_FALSE(npc.GetCorrectCargoComparison().has_value());
}

TEST(NPCData, ChecklistPrefersAFalsifiedFieldOfTheSameType) {
    struct Case {
        bool passportMismatched;
        bool idMismatched;
        const char* chosen;
    };
    // The four combinations of the two flags. A mismatched "id" wins even over a mismatched
    // "passport", while with both correct the first one stays.
    const Case cases[] = {{false, true, "id"}, {true, false, "passport"}, {true, true, "id"}, {false, false, "passport"}};
    for (const auto& c : cases) {
        NPCData npc;
        npc.documents = {Document({Field(DocumentFieldType::Name, "passport", c.passportMismatched),
                                   Field(DocumentFieldType::Country, "X")}),
                         Document({Field(DocumentFieldType::Name, "id", c.idMismatched)})};
        auto fields = npc.GetUniqueFieldsToCheck();
        // Two Names and one Country make two entries, since a type is listed once. Stopping here
        // on a wrong size keeps fields[1] within bounds.
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(fields[0].stringValue, c.chosen) << c.passportMismatched << c.idMismatched;
        EXPECT_EQ(fields[1].type, DocumentFieldType::Country);
    }
}

TEST(NPCData, RegulationAndAlwaysTrueFieldsNeverEnterTheChecklist) {
    NPCData npc;
    // Both fields are mismatched, so their absence from the checklist comes from the other flags:
    // canBeMismatched is false for Stamp, and VaccinationDate is a regulation field.
    npc.documents = {Document({Field(DocumentFieldType::Stamp, "", true, false),
                               Field(DocumentFieldType::VaccinationDate, "", true, true, true)})};
    EXPECT_TRUE(npc.GetUniqueFieldsToCheck().empty());
    // The comparison does not apply that filter, so both types are present and false. at() would
    // throw if either were left out.
    auto comparison = npc.GetCorrectFieldComparison();
    EXPECT_FALSE(comparison.at(DocumentFieldType::Stamp));
    EXPECT_FALSE(comparison.at(DocumentFieldType::VaccinationDate));
}

TEST(NPCData, CargoComparisonAndContrabandCount) {
    NPCData npc;
    CargoData first, second;
    first.count = 3;
    first.contrabandPlacement = {true, false, true};
    second.count = 2;
    npc.cargoData = {first, second};
    npc.contrabandData = {std::make_shared<ContrabandData>()};
    DocumentField list;
    list.type = DocumentFieldType::CargoList;
    // The first quantity matches the count of 3, the second is 5 against a count of 2, hence
    // {true, false}.
    list.cargoQuantities = {3, 5};
    npc.documents = {Document({}), Document({}), nullptr, Document({list})};
    EXPECT_EQ(npc.GetCorrectCargoComparison(), (std::vector<bool>{true, false}));
    // One contraband entry plus the two true placements of the first cargo; the second cargo has
    // no placements and adds nothing.
    EXPECT_EQ(npc.ContrabandCount(), 3);
}

}  // namespace
