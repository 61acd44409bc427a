// The report panel's rows: numbering, backgrounds, marks and their count at the decision.
#include "game/Screening/ReportChecklist.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using Section = ReportChecklist::Section;

// isCorrect says whether the entry is truly right and playerCheck is the mark against it; a row
// scores as correct when the two agree. The mark starts set, so an untouched row claims that the
// entry is right.
std::shared_ptr<FieldComparison> Row(const std::string& name, bool isCorrect, bool playerCheck = true) {
    return std::make_shared<FieldComparison>(FieldComparison{name, isCorrect, playerCheck});
}

// Gives a record in which every row is right and marked. Without a regulation the pointer stays
// null, which the checklist takes as no such row.
InspectionResult Record(int documents, bool regulation, int cargo) {
    InspectionResult result;
    for (int i = 0; i < documents; ++i) result.documentComparison.push_back(Row("doc" + std::to_string(i), true));
    if (regulation) result.regulationComparison = Row("Ins_Regulation", true);
    for (int i = 0; i < cargo; ++i) result.cargoComparison.push_back(Row("cargo" + std::to_string(i), true));
    return result;
}

}  // namespace

TEST(ReportChecklist, DocumentsThenRegulationContinueTheNumbersAndCargoStartsAgain) {
    ReportChecklist checklist;
    checklist.Init(Record(3, true, 2));
    // The background follows the number, not the position in the list: regulation 4 comes after
    // three documents and is even, while the first cargo row is number 1 again and so odd,
    // although it is the fifth row.
    struct Expected {
        Section section;
        int number;
        bool oddBackground;
    } expected[] = {
        {Section::Document, 1, true}, {Section::Document, 2, false}, {Section::Document, 3, true},
        {Section::Regulation, 4, false}, {Section::Cargo, 1, true}, {Section::Cargo, 2, false},
    };
    // Has to stop the test on failure, since the loop below indexes Rows() by the expected length.
    ASSERT_EQ(checklist.GetFieldsCount(), 6);
    for (size_t i = 0; i < std::size(expected); ++i) {
        const auto& row = checklist.Rows()[i];
        EXPECT_EQ(row.section, expected[i].section) << i;
        EXPECT_EQ(row.Number(), expected[i].number) << i;
        EXPECT_EQ(row.UsesOddBackground(), expected[i].oddBackground) << i;
    }
    EXPECT_TRUE(checklist.ShowsCargoHeader());
}

TEST(ReportChecklist, CargoHeaderOnlyWithCargoRows) {
    ReportChecklist checklist;
    checklist.Init(Record(2, false, 0));
    EXPECT_FALSE(checklist.ShowsCargoHeader());
    EXPECT_EQ(checklist.GetFieldsCount(), 2);
    checklist.Init(Record(0, false, 1));  // a new inspection replaces the rows
    EXPECT_TRUE(checklist.ShowsCargoHeader());
    EXPECT_EQ(checklist.GetFieldsCount(), 1);
}

TEST(ReportChecklist, RowsShareTheRecordsComparisons) {
    InspectionResult result = Record(1, true, 1);
    ReportChecklist checklist;
    checklist.Init(result);
    // Marks are addressed by position over all sections: 0 is the document, 1 the regulation and 2
    // the cargo line.
    checklist.SetMark(1, false);
    EXPECT_FALSE(result.regulationComparison->playerCheck);
    checklist.SetMark(1, true);  // cleared and set again
    EXPECT_TRUE(result.regulationComparison->playerCheck);
    // Indexes outside the three rows must change nothing, which the two untouched marks below
    // confirm.
    checklist.SetMark(7, false);  // no such row
    checklist.SetMark(-1, false);
    EXPECT_TRUE(result.documentComparison[0]->playerCheck);
    EXPECT_TRUE(result.cargoComparison[0]->playerCheck);
}

TEST(ReportChecklist, FillCountsEveryKindOfRowAndStartsFromZero) {
    InspectionResult result;
    result.documentComparison = {Row("a", true, true), Row("b", false, true), Row("c", false, false)};
    result.regulationComparison = Row("Ins_Regulation", true, false);
    result.cargoComparison = {Row("x", false, true), Row("y", true, true)};
    // Leftover counts that would show up in the totals if the fill added to them instead of
    // replacing them.
    result.correctDocumentChecks = 40;
    result.wrongDocumentChecks = 40;
    ReportChecklist checklist;
    checklist.Init(result);
    checklist.FillComparisonResult(result);
    EXPECT_EQ(result.correctDocumentChecks, 3);  // a, c, y
    EXPECT_EQ(result.wrongDocumentChecks, 3);    // b, regulation, x
}

TEST(ReportChecklist, SetCorrectResultMakesEveryRowCountAsCorrectUntilAMarkChanges) {
    InspectionResult result;
    result.documentComparison = {Row("a", false, true), Row("b", true, false)};
    result.cargoComparison = {Row("x", false, true)};
    ReportChecklist checklist;
    checklist.Init(result);
    // Sets each mark to the row's own truth: a and x are cleared, b is set.
    checklist.SetCorrectResult();
    checklist.FillComparisonResult(result);
    EXPECT_EQ(result.correctDocumentChecks, 3);
    EXPECT_EQ(result.wrongDocumentChecks, 0);

    // Row a is wrong, so marking it as right makes it disagree again: 3 and 0 become 2 and 1.
    checklist.SetMark(0, true);  // the toggles stay usable afterwards
    checklist.FillComparisonResult(result);
    EXPECT_EQ(result.correctDocumentChecks, 2);
    EXPECT_EQ(result.wrongDocumentChecks, 1);
}

TEST(ReportChecklist, AResumedRecordKeepsItsMarks) {
    InspectionResult result;
    result.documentComparison = {Row("a", true, false)};
    ReportChecklist checklist;
    // Init must take the marks as they are; setting them afresh would lose the player's work on a
    // resumed inspection.
    checklist.Init(result);
    EXPECT_FALSE(checklist.Rows()[0].comparison->playerCheck);
}
