/*
 * Keeps the report rows as shared pointers into the inspection record, so a mark set here changes
 * the record itself and needs no copying back. Init must run before marks are set or counted.
 * FillComparisonResult then turns the marks into the two totals that scoring reads.
 */
#include "game/Screening/ReportChecklist.h"

#include "game/Localization/LanguageController.h"

std::string ReportChecklist::Row::Label() const {
    return LanguageController::GetString(comparison ? comparison->fieldName : std::string());
}

void ReportChecklist::Init(const InspectionResult& result) {
    rows.clear();
    for (size_t i = 0; i < result.documentComparison.size(); ++i)
        Add(static_cast<int>(i), Section::Document, result.documentComparison[i]);
    // The regulation row continues the document numbering: after 5 document rows with indexes 0 to
    // 4 it gets index 5, shown as 6.
    if (result.regulationComparison)
        Add(static_cast<int>(result.documentComparison.size()), Section::Regulation, result.regulationComparison);
    showsCargoHeader = !result.cargoComparison.empty();
    for (size_t i = 0; i < result.cargoComparison.size(); ++i)
        Add(static_cast<int>(i), Section::Cargo, result.cargoComparison[i]);
}

void ReportChecklist::Add(int index, Section section, const std::shared_ptr<FieldComparison>& comparison) {
    // A hole in a loaded record would leave a row with nothing to mark; skip it.
    if (!comparison) return;
    rows.push_back(Row{index, section, comparison});
}

void ReportChecklist::FillComparisonResult(InspectionResult& result) const {
    // Reset first, so that a repeated call counts afresh. Regulation and cargo rows count too,
    // despite the names of the totals.
    result.correctDocumentChecks = 0;
    result.wrongDocumentChecks = 0;
    for (const Row& row : rows) {
        if (row.comparison->CheckedCorrectly())
            ++result.correctDocumentChecks;
        else
            ++result.wrongDocumentChecks;
    }
}

void ReportChecklist::SetCorrectResult() {
    for (Row& row : rows) row.comparison->playerCheck = row.comparison->isCorrect;
}

void ReportChecklist::SetMark(int row, bool state) {
    // The argument is a position in the whole list, not Row::index, which starts again at 0 for
    // cargo.
    if (row < 0 || row >= GetFieldsCount()) return;
    rows[static_cast<size_t>(row)].comparison->playerCheck = state;
}
