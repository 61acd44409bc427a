// The documents tab: the passport alone, the other documents stacked and cycled, the game date,
// and the energy bar shown while the tab is open.
#include "game/UI/Documents/DocumentsView.h"

#include <gtest/gtest.h>

#include "game/UI/Inspection/InspectionTemplates.h"
#include "game/UI/Documents/DocumentPanel.h"
#include "game/UI/Documents/DocumentFieldUI.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "game/UI/Inspection/InspectionViewFixture.h"

namespace {

using Type = DocumentFieldType;

// The definitions made here use ids 1, 3 and 4, and a document points at its definition by id, so
// a test can also use an id that has none. Tests place the traveller first and call MakeTab
// second, because MakeTab hands the current traveller to the view.
class DocumentsTab : public InspectionViewFixture {
protected:
    void SetUp() override {
        InspectionViewFixture::SetUp();
        documents = std::make_shared<DocumentsList>();
        passport = Definition(1, "PassportPanel", {Type::Name, Type::PassportNumber, Type::DocumentColor});
        permit = Definition(3, "EntryPermitPanel", {Type::Name, Type::EntryReason});
        cargo = Definition(4, "CargoListPanel", {Type::RegistrationNumber, Type::CargoList});
        auto velmora = std::make_shared<CountryData>();
        // The travellers in these tests carry countryId 2, so this entry is the one their country
        // resolves to.
        velmora->id = 2;
        velmora->stamps = {"stamp_velmora_0"};
        countries = std::make_shared<CountryDataList>();
        countries->elements.emplace_back(velmora);
    }

    // Adds the definition to the documents list and also returns it, so the list and the fixture
    // member share one object. Background names derive from the panel name: PassportPanel gives
    // doc_PassportPanel_bg and doc_PassportPanel_fake_0. With a single fake in the list, the
    // sprite of a forged document is predictable.
    std::shared_ptr<DocumentDefinition> Definition(int id, const std::string& panel, std::vector<Type> types) {
        auto def = std::make_shared<DocumentDefinition>();
        def->id = id;
        def->uiPanelPrefab = panel;
        def->background.realBackground = "doc_" + panel + "_bg";
        def->background.fakeBackgrounds = {"doc_" + panel + "_fake_0"};
        for (Type type : types) {
            DocumentDefinitionField field;
            field.type = type;
            def->fields.push_back(field);
        }
        documents->documents.emplace_back(def);
        return def;
    }

    // The id is stored without a check against the list, which lets a test build a document of an
    // unknown kind.
    static std::shared_ptr<DocumentData> Document(int definitionId, std::vector<DocumentField> fields) {
        auto data = std::make_shared<DocumentData>();
        data->definitionId = definitionId;
        data->fields = std::move(fields);
        return data;
    }
    static DocumentField Text(Type type, std::string value) {
        DocumentField field;
        field.type = type;
        field.stringValue = std::move(value);
        return field;
    }

    // Passport in slot 0, entry permit in slot 1, cargo list in slot 3.
    void TravellerWithPermitAndCargo() {
        auto npc = std::make_shared<NPCData>();
        npc->countryId = 2;
        // Slots that get no document stay empty. Here slot 2 is such a gap, so slots 1 and 3 must
        // become stack positions 0 and 1.
        npc->documents.resize(NPCData::DocumentSlots);
        DocumentField colour;
        colour.type = Type::DocumentColor;
        // The mismatch flag is what makes the passport show its fake background instead of the
        // real one.
        colour.isMismatched = true;
        npc->documents[0] = Document(1, {Text(Type::Name, "Ana Berg"), Text(Type::PassportNumber, "P-1"), colour});
        // The permit's definition also lists an entry reason, but this document carries no value
        // for it.
        npc->documents[1] = Document(3, {Text(Type::Name, "Ana Berg")});
        DocumentField list;
        list.type = Type::CargoList;
        list.cargoQuantities = {3};
        npc->documents[3] = Document(4, {Text(Type::RegistrationNumber, "KL 1"), list});
        npc->cargoData = {Line(1, 3)};
        AtInspection(npc);
    }

    // The tab alone, with its holders, an energy bar object and a documents button.
    DocumentsView& MakeTab(bool energyBarActive = false) {
        auto& root = engine::SceneObject::Create<engine::UI::RectTransform>("DocumentsTab");
        auto& view = root.AddComponent<DocumentsView>();
        view.documents = documents;
        view.countries = countries;
        view.passportDef = passport;
        // The templates are made from the whole list, so a definition must be added before this
        // call to get a panel.
        view.panelTemplates = InspectionTemplates::DocumentPanels(*documents);
        view.passportHolder = &engine::SceneObject::Create<engine::UI::RectTransform>("PassportHolder", &root);
        view.docsHolder = &engine::SceneObject::Create<engine::UI::RectTransform>("DocsHolder", &root);
        view.docsOffset = {36, -30};
        // The bar and the documents button get no parent, unlike the holders and the date. Close
        // deactivates the tab's object, and the button has to stay visible after that.
        auto& bar = engine::SceneObject::Create("EnergyBar");
        // The state is set before the view is initialised, so it is the one that Close must bring
        // back.
        bar.SetActive(energyBarActive);
        view.energyBar = &bar;
        auto& button = engine::SceneObject::Create<engine::UI::RectTransform>("DocsButton");
        view.docsButton = &button.AddComponent<engine::UI::Button>();
        auto& date = engine::SceneObject::Create<engine::UI::RectTransform>("Date", &root);
        view.date = &date.AddComponent<engine::UI::Text>();
        view.Init(CurrentTraveller::AtInspectionPoint());  // as the screen hands it down
        return view;
    }

    std::shared_ptr<DocumentsList> documents;
    std::shared_ptr<CountryDataList> countries;
    std::shared_ptr<DocumentDefinition> passport, permit, cargo;
};

}  // namespace

TEST_F(DocumentsTab, PassportLiesAloneAndTheOthersStackWithTheLastInFront) {
    TravellerWithPermitAndCargo();
    DocumentsView& view = MakeTab();
    Frames();
    // The checks below index into the holders' children, so the test stops here if the panels were
    // not built.
    ASSERT_TRUE(view.IsBuilt());

    ASSERT_EQ(view.passportHolder->childCount(), 1u);
    engine::SceneObject* passportPanel = view.passportHolder->GetChild(0);
    EXPECT_EQ(passportPanel->name(), "PassportPanel(Clone)");
    EXPECT_EQ(passportPanel->GetTransform<engine::UI::RectTransform>()->anchoredPosition, glm::vec2(0, 0));

    ASSERT_EQ(view.DocsTransforms().size(), 2u);
    EXPECT_EQ(view.DocsTransforms()[0]->sceneObject().name(), "EntryPermitPanel(Clone)");
    EXPECT_EQ(view.DocsTransforms()[0]->anchoredPosition, glm::vec2(0, 0));
    EXPECT_EQ(view.DocsTransforms()[1]->sceneObject().name(), "CargoListPanel(Clone)");
    // Stack position 1 lies one docsOffset away from position 0.
    EXPECT_EQ(view.DocsTransforms()[1]->anchoredPosition, glm::vec2(36, -30));
    EXPECT_EQ(view.docsHolder->GetChild(1), &view.DocsTransforms()[1]->sceneObject());  // cargo list in front

    // The passport's widgets show its fields; its forged colour shows the fake background.
    std::vector<std::string> texts;
    // The text comparison after the loop depends on order: the widgets have to come in the order
    // of the definition's fields, name before passport number. The colour widget is checked
    // through its image and adds no text.
    for (auto* widget : passportPanel->GetComponentsInChildren<DocumentFieldUI>(true)) {
        if (widget->type == Type::DocumentColor) {
            EXPECT_EQ(widget->image->sprite->name, "doc_PassportPanel_fake_0");
        } else {
            texts.push_back(widget->text->text());
        }
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Ana Berg", "P-1"}));
}

// With two documents the index runs 0, 1, 0, 1. The child order goes from permit, cargo to cargo,
// permit on the second switch and back on the third, so the first switch changes the index but not
// the picture.
TEST_F(DocumentsTab, SwitchDocFrontsTheNextStackPositionStartingAtOne) {
    TravellerWithPermitAndCargo();
    DocumentsView& view = MakeTab();
    Frames();
    // Front means the last child of the holder. The lambda looks it up again on each call because
    // SwitchDoc reorders the children.
    auto front = [&] { return view.docsHolder->GetChild(view.docsHolder->childCount() - 1)->name(); };
    view.SwitchDoc();
    EXPECT_EQ(view.VisibleDocIdx(), 1);
    EXPECT_EQ(front(), "CargoListPanel(Clone)");  // already in front: nothing moves
    view.SwitchDoc();
    EXPECT_EQ(view.VisibleDocIdx(), 0);
    EXPECT_EQ(front(), "EntryPermitPanel(Clone)");
    view.SwitchDoc();
    EXPECT_EQ(front(), "CargoListPanel(Clone)");
}

// The passport never joins the stack, and the unknown kind in slot 2 gets no panel, so the stack
// has zero entries. SwitchDoc must leave the index at 0 then; wrapping it by the number of
// documents would divide by zero.
TEST_F(DocumentsTab, OnlyAPassportLeavesNothingToSwitch) {
    auto npc = std::make_shared<NPCData>();
    npc->countryId = 2;
    npc->documents.resize(NPCData::DocumentSlots);
    npc->documents[0] = Document(1, {Text(Type::Name, "Ana Berg")});
    npc->documents[2] = Document(42, {});  // a kind the list does not know is skipped
    AtInspection(npc);
    DocumentsView& view = MakeTab();
    Frames();
    EXPECT_TRUE(view.DocsTransforms().empty());
    view.SwitchDoc();
    EXPECT_EQ(view.VisibleDocIdx(), 0);
}

TEST_F(DocumentsTab, DateShowsYearMonthTextAndTheDayAtDoubleSize) {
    // A fixed date pins the format: three spaces between the parts, the month as a word and the
    // day without a leading zero.
    EXPECT_EQ(DocumentsView::DateText(Date(1981, 3, 5)), "1981   March   <size=200%>5</size>");
    TravellerWithPermitAndCargo();
    DocumentsView& view = MakeTab();
    Frames();
    // Comparing through DateText keeps this check valid for whatever date the clock gives.
    EXPECT_EQ(view.date->text(), DocumentsView::DateText(Date::Now()));
}

// Both earlier states are needed. Starting hidden, the bar goes off, on, off, which catches a
// Close that leaves it showing; starting visible, it stays on throughout, which catches a Close
// that simply hides it.
TEST_F(DocumentsTab, OpeningShowsTheEnergyBarAndClosingRestoresIt) {
    for (bool before : {false, true}) {
        TravellerWithPermitAndCargo();
        DocumentsView& view = MakeTab(before);
        view.Open();
        EXPECT_TRUE(view.energyBar->activeSelf());
        EXPECT_FALSE(view.docsButton->sceneObject().activeSelf());
        view.Close();
        EXPECT_EQ(view.energyBar->activeSelf(), before);
        EXPECT_TRUE(view.docsButton->sceneObject().activeSelf());
        EXPECT_FALSE(view.sceneObject().activeSelf());
    }
}
