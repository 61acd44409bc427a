// The checklist panel: rows numbered and shaded as the checklist numbers them, marks changed
// through the rows' toggles into the shared record, and the panel sliding in and out.
#include "game/UI/Inspection/ReportPanel.h"

#include <gtest/gtest.h>

#include "game/UI/Inspection/InspectionTemplates.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "game/UI/Inspection/InspectionViewFixture.h"

namespace {

class ReportPanelView : public InspectionViewFixture {
protected:
    // The panel as the inspection screen builds it.
    ReportPanel& MakePanel() {
        // The panel is taken out of the whole screen template, so the tests meet its real buttons,
        // images and rows.
        auto& screen = engine::Instantiate(InspectionTemplates::InspectionScreen());
        auto* panel = screen.GetComponentInChildren<ReportPanel>(true);
        // An EXPECT_ is used because the ASSERT_ macros return without a value and cannot stand in
        // a function that returns a reference.
        EXPECT_NE(panel, nullptr);
        return *panel;
    }

    static std::shared_ptr<FieldComparison> Row(const std::string& name, bool isCorrect) {
        auto row = std::make_shared<FieldComparison>();
        row->fieldName = name;
        row->isCorrect = isCorrect;
        // Each row starts marked as correct, so a row with isCorrect false starts out wrongly
        // marked until the player clears it.
        row->playerCheck = true;
        return row;
    }

    // Three document rows, the regulation row and two cargo rows.
    InspectionResult Record() {
        InspectionResult record;
        record.isInit = true;
        // Of the six rows in this record, the passport number and cargo_1 are false. Left
        // untouched, it therefore holds four right marks and two wrong ones.
        record.documentComparison = {Row("Ins_Name", true), Row("Ins_PassportNumber", false), Row("Ins_Photo", true)};
        record.regulationComparison = Row("Ins_Regulation", true);
        record.cargoComparison = {Row("cargo_1", false), Row("cargo_2", true)};
        return record;
    }
};

}  // namespace

TEST_F(ReportPanelView, RowsAreNumberedPerSectionBelowTheCargoHeaderAndShadedByNumber) {
    ReportPanel& panel = MakePanel();
    const InspectionResult record = Record();
    panel.Init(record);
    ASSERT_EQ(panel.GetFieldsCount(), 6);

    struct Expected {
        std::string number;
        std::string label;
        bool odd;
    };
    // The regulation row carries on the count of the documents as number 4, while the cargo
    // section starts again at 1. An odd number takes oddBg and an even one evenBg.
    const std::vector<Expected> expected = {
        {"1", LanguageController::GetString("Ins_Name"), true},
        {"2", LanguageController::GetString("Ins_PassportNumber"), false},
        {"3", LanguageController::GetString("Ins_Photo"), true},
        {"4", LanguageController::GetString("Ins_Regulation"), false},
        {"1", "{cargo_1}", true},
        {"2", "{cargo_2}", false},
    };
    for (int i = 0; i < 6; ++i) {
        ReportPanelField* row = panel.Row(i);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->indexText->text(), expected[i].number) << i;
        EXPECT_EQ(row->labelText->text(), expected[i].label) << i;
        EXPECT_EQ(row->bg->sprite, expected[i].odd ? row->oddBg : row->evenBg) << i;
        // If both sprites were the same, the shading check above would pass whatever the panel
        // chose.
        EXPECT_NE(row->oddBg, row->evenBg);
    }
    // The header sits between the regulation row and the first cargo row.
    const size_t header = panel.cargoLabel->sceneObject().GetSiblingIndex();
    EXPECT_TRUE(panel.cargoLabel->sceneObject().activeSelf());
    EXPECT_EQ(header, panel.Row(3)->sceneObject().GetSiblingIndex() + 1);
    EXPECT_EQ(header + 1, panel.Row(4)->sceneObject().GetSiblingIndex());
    // The upper row has the larger y, so this checks the position on screen as well as the order
    // among siblings.
    EXPECT_GT(panel.Row(3)->sceneObject().GetTransform<engine::UI::RectTransform>()->anchoredPosition.y,
              panel.Row(4)->sceneObject().GetTransform<engine::UI::RectTransform>()->anchoredPosition.y);
}

TEST_F(ReportPanelView, WithoutCargoTheHeaderIsHidden) {
    ReportPanel& panel = MakePanel();
    InspectionResult record = Record();
    record.cargoComparison.clear();
    // A null regulation adds no row and is not an error, which leaves the three document rows.
    record.regulationComparison = nullptr;
    panel.Init(record);
    EXPECT_EQ(panel.GetFieldsCount(), 3);
    EXPECT_FALSE(panel.cargoLabel->sceneObject().activeSelf());
}

TEST_F(ReportPanelView, TheRowToggleMarksTheSharedRecordAndSwitchesTheStateImages) {
    ReportPanel& panel = MakePanel();
    InspectionResult record = Record();
    panel.Init(record);
    Frames();
    ReportPanelField& row = *panel.Row(1);
    ASSERT_TRUE(row.toggle->isOn);
    EXPECT_TRUE(row.onStateImage->activeSelf());
    EXPECT_FALSE(row.offStateImage->activeSelf());

    row.toggle->Release();  // the player clears the forged passport number's mark
    // The record and the panel hold the same FieldComparison objects through shared pointers, so a
    // toggle changes the record at once with nothing to copy back.
    EXPECT_FALSE(record.documentComparison[1]->playerCheck);
    EXPECT_FALSE(row.onStateImage->activeSelf());
    EXPECT_TRUE(row.offStateImage->activeSelf());
    EXPECT_EQ(row.toggle->image->sprite, row.toggle->offSprite);
    panel.FillComparisonResult(record);
    // The five are the three document rows, the regulation and cargo_2; before the toggle was
    // released it would have been four.
    EXPECT_EQ(record.correctDocumentChecks, 5);  // only the short cargo line is still marked wrongly
    EXPECT_EQ(record.wrongDocumentChecks, 1);

    row.toggle->Release();  // and sets it again
    EXPECT_TRUE(record.documentComparison[1]->playerCheck);
    EXPECT_TRUE(row.onStateImage->activeSelf());
}

TEST_F(ReportPanelView, SetCorrectResultMakesEveryMarkTheTruthAndTheTogglesStayUsable) {
    ReportPanel& panel = MakePanel();
    InspectionResult record = Record();
    panel.Init(record);
    // Sets each mark to its row's isCorrect: the passport number and cargo_1 lose theirs and the
    // other four keep theirs.
    panel.SetCorrectResult();
    panel.FillComparisonResult(record);
    EXPECT_EQ(record.correctDocumentChecks, 6);
    EXPECT_EQ(record.wrongDocumentChecks, 0);
    // Row 4 is cargo_1, the first row after the three documents and the regulation. Its toggle and
    // image must follow the record, not just the count.
    EXPECT_FALSE(panel.Row(4)->toggle->isOn);
    EXPECT_TRUE(panel.Row(4)->offStateImage->activeSelf());

    // The name is genuine, so clearing its mark makes exactly one wrong row out of six.
    panel.Row(0)->toggle->Release();  // a change after the auto-check counts again
    panel.FillComparisonResult(record);
    EXPECT_EQ(record.wrongDocumentChecks, 1);
}

TEST_F(ReportPanelView, ShowSlidesInByItsWidthAndHideGoesBack) {
    ReportPanel& panel = MakePanel();
    auto* rect = panel.sceneObject().GetTransform<engine::UI::RectTransform>();
    EXPECT_FALSE(panel.IsShown());
    EXPECT_FALSE(panel.hideButton->activeSelf());
    panel.TogglePanel();
    EXPECT_TRUE(panel.IsShown());
    // The panel rests at x = 0 and is shown at minus its own width. No frame runs between the call
    // and the check, so the move is complete when TogglePanel returns.
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, -rect->size().x);
    // The two buttons trade places with each toggle, so only the one that fits the panel's state
    // can be pressed.
    EXPECT_FALSE(panel.showButton->activeSelf());
    EXPECT_TRUE(panel.hideButton->activeSelf());
    panel.TogglePanel();
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 0.0f);
    EXPECT_TRUE(panel.showButton->activeSelf());
    EXPECT_FALSE(panel.hideButton->activeSelf());
}
