#pragma once
// ReportChecklist: the rows of the report panel, each sharing its FieldComparison with the
// inspection record. Document rows are numbered 1..n, the regulation row n+1, and the cargo
// rows, below their own header, 1..m again. The panel view draws these rows; the rules live here.
#include <memory>
#include <string>
#include <vector>

#include "game/Utility/Save/FieldComparison.h"
#include "game/Utility/Save/InspectionResult.h"

class ReportChecklist {
public:
    enum class Section { Document, Regulation, Cargo };

    struct Row {
        int index = 0;  // position within its numbering, from 0
        Section section = Section::Document;
        std::shared_ptr<FieldComparison> comparison;

        int Number() const { return index + 1; }                   // the row number shown
        bool UsesOddBackground() const { return index % 2 == 0; }  // shown numbers 1, 3, 5 ...
        std::string Label() const;                                 // the localized field name
    };

    void Init(const InspectionResult& result);               // rebuilds every row from the record
    void FillComparisonResult(InspectionResult& result) const;  // counts the marks into the record
    void SetCorrectResult();                                  // every mark becomes the truth
    void SetMark(int row, bool state);                        // the player's toggle; ignores a bad row
    int GetFieldsCount() const { return static_cast<int>(rows.size()); }
    bool ShowsCargoHeader() const { return showsCargoHeader; }  // the header sits above the first cargo row

    const std::vector<Row>& Rows() const { return rows; }

private:
    void Add(int index, Section section, const std::shared_ptr<FieldComparison>& comparison);

    std::vector<Row> rows;
    bool showsCargoHeader = false;
};
