// Falsifying one document with a scripted random source, the budget rules, and cargo validation.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/NPC/NPCDataGenerator.h"
#include "engine/Core/Random.h"
#include "game/NPC/TravellerContentFixture.h"

namespace {

using T = DocumentFieldType;

// Builds documents by hand, runs them through MismatchData and compares the returned count with
// the flag and value left in the fields. SetUp gives a home country with three stamps, a second
// country with a single stamp, one vehicle and two vaccinations, so each scripted draw has a known
// outcome. OneField makes the document, and Mismatch passes it on with the definition, traveller
// and car that the tests share.
class NPCDataGeneratorMismatchTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Resources::Add(std::make_shared<GameConfig>());
        home->id = 1;
        home->countryName = "Velmora";
        home->stamps = {"s0", "s1", "s2"};
        lonely->id = 2;
        lonely->countryName = "Lonely";
        lonely->stamps = {"only"};
        countries->elements = {engine::AssetRef<CountryData>(home), engine::AssetRef<CountryData>(lonely)};
        generator.countries = engine::AssetRef<CountryDataList>(countries);
        generator.vaccinations = {"vac_a", "vac_b"};
        car.name = "Sedan";
        car.type = VehicleType::Car;
        car.maxWeight = 1200;
        generator.vehicles = {car};
        // Together with the default budget of 3 in Mismatch this lets k be 0, 1 or 2: the range
        // ends before the smaller of the budget and maxMismatch + 1.
        definition.maxMismatch = 2;
        definition.background.realBackground = "real";
        npc.name = "Ivo Kral";
        npc.entryReason = EntryReason::Work;
    }

    // Makes a document whose single field may be falsified. Tests that compare with the truth must
    // pass the true value here, since nothing is filled in from npc or car.
    DocumentData OneField(T type, std::string text = {}, int value = 0) {
        DocumentField field;
        field.type = type;
        field.canBeMismatched = true;
        field.stringValue = std::move(text);
        field.intValue = value;
        DocumentData doc;
        doc.fields.push_back(field);
        return doc;
    }
    // Returns how many fields were falsified and changes doc in place.
    int Mismatch(DocumentData& doc, const CountryData& country, int budget = 3) {
        return generator.MismatchData(&doc, &definition, country, npc, car, budget);
    }

    std::shared_ptr<CountryData> home = std::make_shared<CountryData>();
    std::shared_ptr<CountryData> lonely = std::make_shared<CountryData>();
    std::shared_ptr<CountryDataList> countries = std::make_shared<CountryDataList>();
    NPCDataGenerator generator;
    VehicleTemplateInfo car;
    DocumentDefinition definition;
    NPCData npc;
};

}  // namespace

// Each row scripts k = 1, so the generator does try the only field, but the rule ends on the value
// that was there before or on nothing visible. Such a try must return 0 and leave the flag and the
// value alone.
TEST_F(NPCDataGeneratorMismatchTest, ChangesThePlayerCannotSeeAreNeitherFlaggedNorCounted) {
    struct Case {
        const char* what;
        DocumentData doc;
        bool lonelyCountry;
        std::vector<int> ints;  // k, field order, then the rule's own draws
    };
    std::vector<Case> cases;
    cases.push_back({"birth date", OneField(T::BirthDate), false, {1, 0}});
    cases.push_back({"photo", OneField(T::Photo), false, {1, 0}});
    DocumentData cargo = OneField(T::CargoList);
    cargo.fields[0].cargoQuantities = {5, 3};
    // The last draw is the raise: 5 + 0 is still 5, the true quantity, so nothing was falsified.
    cases.push_back({"cargo list raised by 0", cargo, false, {1, 0, 0}});
    cases.push_back({"cargo list without lines", OneField(T::CargoList), false, {1, 0}});
    // With one stamp the only index to pick is 0, which the field already holds.
    cases.push_back({"stamp of a country with one stamp", OneField(T::Stamp), true, {1, 0, 0}});
    cases.push_back({"colour without fake backgrounds", OneField(T::DocumentColor), false, {1, 0}});
    cases.push_back({"country when no other country exists", OneField(T::Country, "Lonely"), true, {1, 0, 0, 0}});
    for (Case& c : cases) {
        // This replaces the list shared by the rows and is not undone, so the row has to stay
        // last. The rows before it run with both countries.
        if (std::string(c.what) == "country when no other country exists")
            countries->elements = {engine::AssetRef<CountryData>(lonely)};
        // The call below edits c.doc in place, so the old values need a copy of their own.
        const DocumentData before = c.doc;
        auto& random = engine::Random::UseScripted();
        // The draws are queued in the order they are used: k, the field order, then the draws of
        // the rule.
        for (int v : c.ints) random.Ints({v});
        EXPECT_EQ(Mismatch(c.doc, c.lonelyCountry ? *lonely : *home), 0) << c.what;
        EXPECT_FALSE(c.doc.fields[0].isMismatched) << c.what;
        EXPECT_EQ(c.doc.fields[0].cargoQuantities, before.fields[0].cargoQuantities) << c.what;
        EXPECT_EQ(c.doc.fields[0].intValue, before.fields[0].intValue) << c.what;
        EXPECT_EQ(c.doc.fields[0].stringValue, before.fields[0].stringValue) << c.what;
    }
}

// A draw of 0 from a one-element list returns the value the document already shows. The rule has
// run, but flagging the field would accuse a document that reads true.
TEST_F(NPCDataGeneratorMismatchTest, APickFromAOneElementListChangesNothing) {
    generator.vaccinations = {"vac_a"};
    generator.proffesions = {"miner"};
    for (auto [type, value] : {std::pair{T::VaccinationType, "vac_a"}, std::pair{T::Proffesion, "miner"},
                               std::pair{T::VehicleName, "Sedan"}}) {
        DocumentData doc = OneField(type, value);
        engine::Random::UseScripted().Ints({1, 0, 0});
        EXPECT_EQ(Mismatch(doc, *home), 0);
        EXPECT_FALSE(doc.fields[0].isMismatched);
        EXPECT_EQ(doc.fields[0].stringValue, value);
    }
}

// The count k is spent by visible changes, not by tries. If the birth date used up the 1, the name
// would stay "Ivo Kral" and the result would be 0.
TEST_F(NPCDataGeneratorMismatchTest, AnUnseenFieldLeavesTheBudgetForTheNextOne) {
    DocumentData doc = OneField(T::BirthDate);
    DocumentField name;
    name.type = T::Name;
    name.canBeMismatched = true;
    name.stringValue = "Ivo Kral";
    doc.fields.push_back(name);
    // k = 1; order [0, 1]: the birth date first; then the name: swap at 0 with 'B'.
    engine::Random::UseScripted().Ints({1, 0, 1, 0, 'B'}).Floats({0.1f});
    EXPECT_EQ(Mismatch(doc, *home), 1);
    EXPECT_FALSE(doc.fields[0].isMismatched);
    EXPECT_TRUE(doc.fields[1].isMismatched);
    // The float 0.1 chooses the swap, which puts 'B' at position 0 and leaves the rest of the
    // name.
    EXPECT_EQ(doc.fields[1].stringValue, "Bvo Kral");
}

// First checks single rules with scripted draws, then runs seven field types with seeded random
// numbers to check that flag, changed value and returned count agree.
TEST_F(NPCDataGeneratorMismatchTest, VisibleChangesAreFlagged) {
    {
        DocumentData cargo = OneField(T::CargoList);
        cargo.fields[0].cargoQuantities = {5, 3};
        engine::Random::UseScripted().Ints({1, 0, 2});
        EXPECT_EQ(Mismatch(cargo, *home), 1);
        // Only the first quantity is raised, 5 + 2 = 7; the second line keeps its true 3.
        EXPECT_EQ(cargo.fields[0].cargoQuantities, (std::vector<int>{7, 3}));
    }
    {
        DocumentData weight = OneField(T::VehicleWeight, {}, 1200);
        engine::Random::UseScripted().Ints({1, 0, 3}).Floats({0.3f});
        EXPECT_EQ(Mismatch(weight, *home), 1);
        // The weight moves in steps of 100 and the float gives the direction: 3 steps with 0.3 add
        // 300, while 1 step with 0.5 below takes 100 away.
        EXPECT_EQ(weight.fields[0].intValue, 1500);
        weight = OneField(T::VehicleWeight, {}, 1200);
        engine::Random::UseScripted().Ints({1, 0, 1}).Floats({0.5f});
        Mismatch(weight, *home);
        EXPECT_EQ(weight.fields[0].intValue, 1100);
    }
    {
        // Without this list the colour rule has nothing to pick, as the colour row of the first
        // test shows. Here the drawn 1 ends up in intValue.
        definition.background.fakeBackgrounds = {"fake0", "fake1"};
        DocumentData colour = OneField(T::DocumentColor);
        engine::Random::UseScripted().Ints({1, 0, 1});
        EXPECT_EQ(Mismatch(colour, *home), 1);
        EXPECT_EQ(colour.fields[0].intValue, 1);
    }
    // With k drawn in [0, 2) a field is falsified or not; when it is, the player can see it.
    engine::Random::InitState(4);
    int flagged = 0;
    // Each text is the true one for the traveller, so a text that differs from it after the call
    // must have been falsified.
    const std::pair<T, std::string> rules[] = {{T::Country, "Velmora"},     {T::EntryReason, "Work"},
                                               {T::VaccinationType, "vac_a"}, {T::Proffesion, "miner"},
                                               {T::PassportNumber, "ABCD-EFGH"}, {T::Name, "Ivo Kral"}};
    for (int round = 0; round < 50; ++round) {
        for (const auto& [type, value] : rules) {
            DocumentData doc = OneField(type, value);
            // A budget of 2 allows one falsified field at most, so the result is 0 or 1 and can be
            // compared with the flag directly.
            const int falsified = generator.MismatchData(&doc, &definition, *home, npc, car, 2);
            ASSERT_EQ(doc.fields[0].isMismatched, falsified == 1);
            ASSERT_EQ(doc.fields[0].stringValue != value, falsified == 1);
            ASSERT_FALSE(doc.fields[0].stringValue.empty());
            flagged += falsified;
        }
        // Starts on stamp 1 of the three at home, so a falsified stamp can only be 0 or 2.
        DocumentData stamp = OneField(T::Stamp, {}, 1);
        const int falsified = generator.MismatchData(&stamp, &definition, *home, npc, car, 2);
        ASSERT_EQ(stamp.fields[0].intValue != 1, falsified == 1);
        ASSERT_LT(stamp.fields[0].intValue, 3);
        flagged += falsified;
    }
    // There are 50 rounds of 7 fields, 350 in all. An even draw of k falsifies about 175, so 100
    // leaves room for chance but still fails if falsifying hardly ever happens.
    EXPECT_GT(flagged, 100);
}

// Shows how the budget, maxMismatch and the number of fields each limit the result. For budget 5
// and maxMismatch 2 the range is [0, 3), so k = 2 is possible; for budget 2 and maxMismatch 5 it
// is [0, 2), so one is the most.
TEST_F(NPCDataGeneratorMismatchTest, BudgetTable) {
    struct Case {
        int budget;
        int maxMismatch;
        int k;  // the scripted draw where one is made
        int expected;
    };
    const Case cases[] = {
        {0, 2, 0, 0},  // no draw at all
        {1, 2, 0, 0},  // a draw in [0, 1)
        {5, 0, 0, 0},  // maxMismatch 0: [0, 1)
        {5, 2, 2, 2},  // two of the three fields
        {2, 5, 1, 1},  // budget 2 allows one
        {5, 5, 4, 3},  // more wanted than the document has: all three
    };
    for (const Case& c : cases) {
        definition.maxMismatch = c.maxMismatch;
        // A new document for each row, because the call before has left its flags in the old one.
        DocumentData doc;
        for (int i = 0; i < 3; ++i) {
            DocumentField field;
            field.type = T::ExpirationDate;
            field.canBeMismatched = true;
            doc.fields.push_back(field);
        }
        // Only k is scripted. The three fields are alike, so the order in which they are tried
        // cannot change the count.
        engine::Random::UseScripted().Ints({c.k});
        EXPECT_EQ(generator.MismatchData(&doc, &definition, *home, npc, car, c.budget), c.expected)
            << "budget " << c.budget << " maxMismatch " << c.maxMismatch;
    }
}

// Even with k = 2 a field that may not be mismatched is left out, so nothing is falsified. A null
// document or definition gives 0 as well.
TEST_F(NPCDataGeneratorMismatchTest, AlwaysTrueFieldsAndMissingDocumentsAreNeverTouched) {
    DocumentData doc = OneField(T::Name, "Ivo Kral");
    doc.fields[0].canBeMismatched = false;
    engine::Random::UseScripted().Ints({2});
    EXPECT_EQ(Mismatch(doc, *home), 0);
    EXPECT_EQ(doc.fields[0].stringValue, "Ivo Kral");
    EXPECT_EQ(generator.MismatchData(nullptr, &definition, *home, npc, car, 3), 0);
    EXPECT_EQ(generator.MismatchData(&doc, nullptr, *home, npc, car, 3), 0);
}

// Works on the content of the shared fixture, where whole travellers are generated, instead of on
// single documents made by hand.
class NPCDataGeneratorBudgetTest : public TravellerContentFixture {};

// One budget covers all documents of a traveller, and each falsified field lowers it for the next
// document. From 5, with one field per document, it can go 4, 3, 2, 1, and a budget of 1 allows no
// more.
TEST_F(NPCDataGeneratorBudgetTest, TheBudgetShrinksAcrossTheDocuments) {
    // The position in the list is the budget, so a chance of 1 at index 5 gives a budget of 5 each
    // time.
    GameConfig::Instance().documentMismatchChances = {0, 0, 0, 0, 0, 1.0f};  // budget 5
    for (const auto& definition : engine::Resources::LoadAll<DocumentDefinition>()) definition->maxMismatch = 1;
    engine::Random::InitState(99);
    int most = 0;
    for (int i = 0; i < 300; ++i) {
        const NPCData npc = generator->CreateNew(-1, false);
        int total = 0;
        for (const auto& document : npc.documents) {
            // Slots can be empty, such as the cargo document of a car.
            if (!document) continue;
            int inDocument = 0;
            for (const auto& field : document->fields) inDocument += field.isMismatched;
            ASSERT_LE(inDocument, 1);
            total += inDocument;
        }
        ASSERT_LE(total, 4);
        most = std::max(most, total);
    }
    // Without this the upper limits would also hold if nothing were ever falsified.
    EXPECT_GE(most, 3);
}

// When the vehicle's stack has room for fewer pieces than the line claims, the count, the
// contraband slots and the declared quantity must shrink together. Otherwise slots would point
// past the cargo, or an honest declaration would no longer match it.
TEST_F(NPCDataGeneratorBudgetTest, ValidateTrimsLinesToTheStackTemplate) {
    generator->countCargoObjects = [](const CargoType&) { return 5; };
    const auto apples = generator->cargoList->elements.front().Lock();
    NPCData npc;
    npc.documents.resize(NPCData::DocumentSlots);
    CargoData line;
    line.typeId = apples->id;
    line.count = 7;
    line.contrabandPlacement = {false, false, false, true, false, true, true};
    line.contrabandData.resize(7);
    // A slot marked true needs a piece and a slot marked false has none; the generator keeps the
    // same pairing.
    for (int slot : {3, 5, 6}) line.contrabandData[static_cast<size_t>(slot)] = std::make_shared<ContrabandData>();
    npc.cargoData = {line};
    DocumentField declared;
    declared.type = T::CargoList;
    declared.canBeMismatched = true;
    declared.cargoQuantities = {7};
    npc.documents[3] = std::make_shared<DocumentData>();
    npc.documents[3]->fields = {declared};

    generator->ValidateNPCData(npc);
    EXPECT_EQ(npc.cargoData[0].count, 5);
    EXPECT_EQ(npc.cargoData[0].contrabandPlacement, (std::vector<bool>{false, false, false, true, false}));
    EXPECT_EQ(npc.cargoData[0].contrabandData.size(), 5u);
    // Cutting from 7 slots to 5 drops slots 5 and 6 with their pieces, so only the piece in slot 3
    // is left.
    EXPECT_EQ(npc.ContrabandCount(), 1);
    EXPECT_EQ(npc.documents[3]->fields[0].cargoQuantities, (std::vector<int>{5}));

    // A falsified declaration is raised again; a raise of 0 would equal the cargo and is unflagged.
    npc.cargoData[0].count = 9;
    // The count is above 5 again, so this pass has something to trim. The flag makes it declare
    // the trimmed count plus a new raise, 5 + 2 = 7, instead of the plain 5.
    npc.documents[3]->fields[0].isMismatched = true;
    engine::Random::UseScripted().Ints({2});
    generator->ValidateNPCData(npc);
    EXPECT_EQ(npc.documents[3]->fields[0].cargoQuantities, (std::vector<int>{7}));
    EXPECT_TRUE(npc.documents[3]->fields[0].isMismatched);
    npc.cargoData[0].count = 9;
    engine::Random::UseScripted().Ints({0});
    generator->ValidateNPCData(npc);
    EXPECT_EQ(npc.documents[3]->fields[0].cargoQuantities, (std::vector<int>{5}));
    // The flag has to go together with the difference, or an inspector would be told of a mismatch
    // that cannot be seen.
    EXPECT_FALSE(npc.documents[3]->fields[0].isMismatched);
}

// With room for 50 pieces no line is too long, so validation must keep the number of lines and
// their counts.
TEST_F(NPCDataGeneratorBudgetTest, LinesThatFitAreKept) {
    generator->countCargoObjects = [](const CargoType&) { return 50; };
    engine::Random::InitState(3);
    GameConfig::Instance().bigCargoChance = 0;
    NPCData npc = generator->CreateNew(1, false);
    // ValidateNPCData changes npc itself, so the comparison needs a copy made before the call.
    const NPCData before = npc;
    generator->ValidateNPCData(npc);
    ASSERT_EQ(npc.cargoData.size(), before.cargoData.size());
    for (size_t i = 0; i < npc.cargoData.size(); ++i) EXPECT_EQ(npc.cargoData[i].count, before.cargoData[i].count);
}
