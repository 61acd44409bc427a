// Building a new inspection's record: the checklist rows, the contraband on board and the
// decision the rules require.
#include "game/Screening/ScreeningRecordBuilder.h"

#include <gtest/gtest.h>

#include "game/Screening/ScreeningFixture.h"

namespace {

using Decision = InspectionDecision;
using Type = DocumentFieldType;

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class RecordBuilding : public ScreeningFixture {};

}  // namespace

TEST(CorrectDecision, FirstRuleThatAppliesWins) {
    // All eight combinations are listed. Contraband gives Arrest whatever the other two say;
    // without it, either a document error or a breach is enough for TurnBack, and only three false
    // flags let the traveller in.
    struct Case {
        bool contraband, documentErrors, regulationBreach;
        Decision expected;
    } cases[] = {
        {false, false, false, Decision::LetIn},    {false, false, true, Decision::TurnBack},
        {false, true, false, Decision::TurnBack},  {false, true, true, Decision::TurnBack},
        {true, false, false, Decision::Arrest},    {true, false, true, Decision::Arrest},
        {true, true, false, Decision::Arrest},     {true, true, true, Decision::Arrest},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreeningRecordBuilder::CorrectDecision(c.contraband, c.documentErrors, c.regulationBreach), c.expected)
            << c.contraband << c.documentErrors << c.regulationBreach;
}

TEST_F(RecordBuilding, DocumentRowsFollowTheUniqueFieldsWithEveryMarkSet) {
    auto npc = Traveller({Field(Type::Name), Field(Type::PassportNumber, true), Field(Type::Proffesion)});
    auto result = ScreeningRecordBuilder::BuildChecklist(*npc, cargoList, nullptr);

    EXPECT_TRUE(result->isInit);
    ASSERT_EQ(result->documentFields.size(), 3u);
    ASSERT_EQ(result->documentComparison.size(), 3u);
    // A row's name is Ins_ followed by the name of the field type, spelled as in the enum.
    const char* names[] = {"Ins_Name", "Ins_PassportNumber", "Ins_Proffesion"};
    const bool correct[] = {true, false, true};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(result->documentComparison[i]->fieldName, names[i]);
        // A row is correct exactly when its field is not mismatched, yet its mark starts set
        // either way, so finding the forged number means clearing its mark.
        EXPECT_EQ(result->documentComparison[i]->isCorrect, correct[i]) << names[i];
        EXPECT_TRUE(result->documentComparison[i]->playerCheck);
    }
    // One mismatched field among three is enough to set the flag.
    EXPECT_TRUE(result->hadDocumentErrors);
    EXPECT_EQ(result->correctDecision, Decision::None);  // decided on the second frame
}

TEST_F(RecordBuilding, RegulationRowOnlyAfterTheTutorial) {
    struct Case {
        bool tutorialFinished, compliant;
        bool hasRow, incompliant;
    } cases[] = {
        {true, true, true, false},
        {true, false, true, true},
        {false, true, false, false},
        {false, false, false, false},  // a breach during the tutorial does not count
    };
    auto npc = Traveller({Field(Type::Name)});
    for (const Case& c : cases) {
        // Set before the build, which reads it: during the tutorial the regulation is skipped
        // altogether, so there is neither a row nor a breach.
        GameState::tutorialFinished() = c.tutorialFinished;
        auto result = ScreeningRecordBuilder::BuildChecklist(*npc, cargoList, &Regulation(c.compliant));
        ASSERT_EQ(result->regulationComparison != nullptr, c.hasRow) << c.tutorialFinished << c.compliant;
        EXPECT_EQ(result->incompliantWithRegulation, c.incompliant);
        // The tutorial cases have a null row, which the checks below would dereference.
        if (!c.hasRow) continue;
        EXPECT_EQ(result->regulationComparison->fieldName, "Ins_Regulation");
        EXPECT_EQ(result->regulationComparison->isCorrect, c.compliant);
        EXPECT_TRUE(result->regulationComparison->playerCheck);
    }
}

TEST_F(RecordBuilding, NoRegulationListMeansNoRegulationRow) {
    // The traveller exists only until the end of this statement, so the check relies on the record
    // alone.
    auto result = ScreeningRecordBuilder::BuildChecklist(*Traveller({Field(Type::Name)}), cargoList, nullptr);
    EXPECT_EQ(result->regulationComparison, nullptr);
}

TEST_F(RecordBuilding, CargoRowsCompareTheDeclaredQuantityWithTheCarriedCount) {
    // The first line declares 4 and carries 4; the second declares 5 but carries 6, so only its
    // row is wrong.
    auto npc = Traveller({Field(Type::Name)}, {Line(1, 4), Line(2, 6)}, {4, 5});
    auto result = ScreeningRecordBuilder::BuildChecklist(*npc, cargoList, nullptr);
    ASSERT_EQ(result->cargoComparison.size(), 2u);
    EXPECT_EQ(result->cargoComparison[0]->fieldName, "cargo_1");
    EXPECT_TRUE(result->cargoComparison[0]->isCorrect);
    EXPECT_EQ(result->cargoComparison[1]->fieldName, "cargo_2");
    EXPECT_FALSE(result->cargoComparison[1]->isCorrect);
    EXPECT_TRUE(result->cargoComparison[1]->playerCheck);
    EXPECT_FALSE(result->hadDocumentErrors);  // a wrong quantity is not a document error
}

TEST_F(RecordBuilding, ACargoLineWithoutDeclaredQuantityIsNotCorrect) {
    // Two lines, one quantity declared; and a traveller with cargo but no cargo list at all.
    auto shortList = Traveller({}, {Line(1, 4), Line(2, 0)}, {4});
    auto result = ScreeningRecordBuilder::BuildChecklist(*shortList, cargoList, nullptr);
    ASSERT_EQ(result->cargoComparison.size(), 2u);
    EXPECT_TRUE(result->cargoComparison[0]->isCorrect);
    EXPECT_FALSE(result->cargoComparison[1]->isCorrect);

    auto noList = Traveller({}, {Line(1, 0)}, {});
    // Traveller adds a cargo list whenever there is cargo, so it is taken out by hand to leave the
    // slot null. The count is 0 again, for the same reason as above.
    noList->documents[3] = nullptr;
    result = ScreeningRecordBuilder::BuildChecklist(*noList, cargoList, nullptr);
    ASSERT_EQ(result->cargoComparison.size(), 1u);
    EXPECT_FALSE(result->cargoComparison[0]->isCorrect);
}

TEST_F(RecordBuilding, AnUnknownCargoTypeGivesAnUnnamedRowAndAWarning) {
    // Created before the build so that it catches the warning.
    LogCapture log;
    // The fixture knows only types 1 and 2. The row is kept without a name, so there is still one
    // row for each cargo line.
    auto result = ScreeningRecordBuilder::BuildChecklist(*Traveller({}, {Line(99, 1)}, {1}), cargoList, nullptr);
    ASSERT_EQ(result->cargoComparison.size(), 1u);
    EXPECT_EQ(result->cargoComparison[0]->fieldName, "");
    EXPECT_TRUE(log.Contains("cargo type 99"));
}

TEST_F(RecordBuilding, ContrabandListsVehicleFirstThenCargo) {
    auto npc = Traveller({Field(Type::Name)});
    npc->isSmuggler = true;
    auto result = ScreeningRecordBuilder::BuildChecklist(*npc, cargoList, nullptr);
    // Stands for pieces left from before; completing a record must start the search with an empty
    // found list.
    result->foundContraband = {"stale"};
    ScreeningRecordBuilder::Complete(*result, *npc, {"Door_L", "Trunk"}, {"Crate_2"});
    // The order is part of the result: the vehicle's places as given, then those of the cargo.
    EXPECT_EQ(result->allContraband, (std::vector<std::string>{"Door_L", "Trunk", "Crate_2"}));
    EXPECT_TRUE(result->foundContraband.empty());
    EXPECT_TRUE(result->hasContraband);
    EXPECT_TRUE(result->isSmuggler);
    EXPECT_EQ(result->correctDecision, Decision::Arrest);
}

TEST_F(RecordBuilding, DecisionOfWholeTravellers) {
    // Runs both steps together, so each flag has to pass from the traveller through the checklist
    // into the decision. A breach during the tutorial and a wrong cargo quantity still end in
    // LetIn, because the first gives no regulation row and the second is not a document error.
    struct Case {
        const char* name;
        bool mismatchedField, compliant, wrongCargo, tutorialFinished;
        std::vector<std::string> contraband;
        Decision expected;
    } cases[] = {
        {"clean", false, true, false, true, {}, Decision::LetIn},
        {"contraband with flawless papers", false, true, false, true, {"Seat"}, Decision::Arrest},
        {"forged field", true, true, false, true, {}, Decision::TurnBack},
        {"regulation breach", false, false, false, true, {}, Decision::TurnBack},
        {"breach in the tutorial", false, false, false, false, {}, Decision::LetIn},
        {"wrong cargo quantity only", false, true, true, true, {}, Decision::LetIn},
    };
    for (const Case& c : cases) {
        GameState::tutorialFinished() = c.tutorialFinished;
        // The line carries 3, so declaring 2 makes its row wrong and declaring 3 makes it right.
        auto npc = Traveller({Field(Type::Name, c.mismatchedField)}, {Line(1, 3)}, {c.wrongCargo ? 2 : 3});
        auto result = ScreeningRecordBuilder::BuildChecklist(*npc, cargoList, &Regulation(c.compliant));
        // Must follow BuildChecklist on the same record, since the decision draws on the error
        // flags set there.
        ScreeningRecordBuilder::Complete(*result, *npc, c.contraband, {});
        EXPECT_EQ(result->correctDecision, c.expected) << c.name;
        // LetIn completes a record as much as Arrest or TurnBack does; only None means undecided.
        EXPECT_TRUE(ScreeningRecordBuilder::IsComplete(*result)) << c.name;
    }
}
