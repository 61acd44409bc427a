// What each field widget of a document shows: stored text, localized text, dates, the photo,
// the stamp, the real or fake background, and the declared cargo lines.
#include "game/UI/Documents/DocumentFieldUI.h"

#include <gtest/gtest.h>

#include "game/UI/Documents/DocumentSprites.h"
#include "game/UI/Inspection/InspectionTemplates.h"
#include "engine/Render/Texture2D.h"
#include "engine/Scene/SceneObject.h"
#include "engine/UI/RectTransform.h"
#include "game/UI/Inspection/InspectionViewFixture.h"

namespace {

using Type = DocumentFieldType;

// Supplies a definition with one real and two fake backgrounds and a country with two stamps, so 0
// and 1 are the valid indices for both and anything higher is out of range.
class DocumentFields : public InspectionViewFixture {
protected:
    // The base fixture is set up first, and the document's own data is added on top of it.
    void SetUp() override {
        InspectionViewFixture::SetUp();
        definition.background.realBackground = "doc_test_bg";
        definition.background.fakeBackgrounds = {"doc_test_fake_0", "doc_test_fake_1"};
        country.stamps = {"stamp_test_0", "stamp_test_1"};
    }

    // A widget of the type on an object with a label, an image and a raw image.
    DocumentFieldUI& Widget(Type type) {
        // The test never hands the label or images to the widget; it finds them on its own object,
        // and they are already linked when this returns, since the photo test uses rawImage before
        // Init. The text "template" makes it visible when Init leaves the label alone.
        auto& object = engine::SceneObject::Create<engine::UI::RectTransform>("Field");
        object.AddComponent<engine::UI::Text>().SetText("template");
        object.AddComponent<engine::UI::Image>();
        object.AddComponent<engine::UI::RawImage>();
        auto& widget = object.AddComponent<DocumentFieldUI>();
        widget.type = type;
        return widget;
    }

    // Just the type is set; each test then fills in the members which that type reads.
    static DocumentField Value(Type type) {
        DocumentField field;
        field.type = type;
        return field;
    }

    DocumentDefinition definition;
    CountryData country;
};

}  // namespace

TEST_F(DocumentFields, TextFieldsShowTheStoredValue) {
    struct Case {
        Type type;
        std::string stringValue;
        int intValue;
        Date date;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {Type::Name, "Ana Berg", 0, {}, "Ana Berg"},
        {Type::Country, "Velmora", 0, {}, "Velmora"},
        {Type::PassportNumber, "VX-0412", 0, {}, "VX-0412"},  // a forged number shows as forged
        {Type::RegistrationNumber, "KL 88 21", 0, {}, "KL 88 21"},
        {Type::VehicleName, "Trabo 601", 0, {}, "Trabo 601"},
        {Type::VehicleName, "Car_Sedan", 0, {}, "Sedan"},                  // a model by its text
        {Type::VehicleName, "Truck_Tank_Lorry", 0, {}, "Tank Lorry"},      // one without: never the asset name
        {Type::BirthDate, "", 0, {1950, 3, 5}, "5-3-1950"},
        {Type::ExpirationDate, "", 0, {1982, 12, 31}, "31-12-1982"},
        {Type::VaccinationDate, "", 0, {1979, 1, 9}, "9-1-1979"},
        {Type::EntryReason, "Ins_Name", 0, {}, LanguageController::GetString("Ins_Name")},
        {Type::VaccinationType, "mon_4", 0, {}, "April"},
        {Type::Proffesion, "mon_5", 0, {}, "May"},
        {Type::VehicleWeight, "", 3500, {}, "3500"},
        {Type::None, "ignored", 7, {}, "template"},
    };
    for (const Case& c : cases) {
        DocumentFieldUI& widget = Widget(c.type);
        DocumentField field = Value(c.type);
        field.stringValue = c.stringValue;
        field.intValue = c.intValue;
        field.dateValue = c.date;
        widget.Init(definition, field, &country);
        EXPECT_EQ(widget.text->text(), c.shown) << static_cast<int>(c.type);
    }
}

// The journal's "Their papers" is a filled passport of the country: the passport's paper, written
// on and stamped, not the empty form.
TEST_F(DocumentFields, TheJournalsPapersAreAFilledSampleOfTheCountrys) {
    auto blank = DocumentSprites::Get("doc_passport_bg");
    auto papers = DocumentSprites::Get("papers_velmora");
    auto stamp = DocumentSprites::Get("stamp_velmora_0");
    ASSERT_TRUE(blank && papers && stamp);
    const auto& a = blank->texture->Pixels();
    const auto& b = papers->texture->Pixels();
    ASSERT_EQ(a.size(), b.size());
    size_t differing = 0;
    for (size_t i = 0; i < a.size(); i += 4) differing += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    EXPECT_GT(differing, a.size() / 4 / 10);  // portrait, fields and stamp: a tenth of the page at least
    EXPECT_NE(DocumentSprites::Get("papers_dunmark")->texture->Pixels(), b);  // each country its own stamp
}

// The index counts only when the field is mismatched: {false, 1} still gives the real background.
// A mismatched field with index 5 is beyond the two fakes and falls back to the real one.
TEST_F(DocumentFields, BackgroundIsRealOrTheFakeChosenByIndex) {
    struct Case {
        bool mismatched;
        int index;
        std::string sprite;
    };
    for (const Case& c : std::vector<Case>{{false, 1, "doc_test_bg"}, {true, 0, "doc_test_fake_0"},
                                           {true, 1, "doc_test_fake_1"}, {true, 5, "doc_test_bg"}}) {
        DocumentFieldUI& widget = Widget(Type::DocumentColor);
        DocumentField field = Value(Type::DocumentColor);
        field.isMismatched = c.mismatched;
        field.intValue = c.index;
        widget.Init(definition, field, &country);
        // Must stop the test here when there is no sprite, because the next line reads its name.
        ASSERT_NE(widget.image->sprite, nullptr);
        EXPECT_EQ(widget.image->sprite->name, c.sprite);
        // Compares the pointers, so this also requires Get to return the same sprite object for
        // the same name each time.
        EXPECT_EQ(widget.image->sprite, DocumentSprites::Get(c.sprite));
    }
}

// The player has to be able to see a forgery, so the pixels are compared and not just the names or
// the sprite objects.
TEST_F(DocumentFields, RealAndFakeBackgroundsLookDifferent) {
    auto real = DocumentSprites::Get("doc_passport_bg");
    auto fake = DocumentSprites::Get("doc_passport_fake_0");
    ASSERT_TRUE(real && fake);
    EXPECT_NE(real->texture->Pixels(), fake->texture->Pixels());
    EXPECT_TRUE(DocumentSprites::IsFakeName("doc_passport_fake_0"));
    EXPECT_FALSE(DocumentSprites::IsFakeName("doc_passport_bg"));
    EXPECT_EQ(DocumentSprites::Get(""), nullptr);
}

// The index selects from the country's list, so 1 is the second stamp. The value 2 equals the size
// of the list and is the first one outside it.
TEST_F(DocumentFields, StampComesFromTheCountryAndAnIndexOutsideKeepsTheTemplate) {
    DocumentFieldUI& widget = Widget(Type::Stamp);
    DocumentField field = Value(Type::Stamp);
    field.intValue = 1;
    widget.Init(definition, field, &country);
    EXPECT_EQ(widget.image->sprite, DocumentSprites::Get("stamp_test_1"));

    // A second widget is needed, because the first already shows a stamp; this one's image starts
    // without a sprite, so null means that it was left as it was.
    DocumentFieldUI& outside = Widget(Type::Stamp);
    field.intValue = 2;
    outside.Init(definition, field, &country);
    EXPECT_EQ(outside.image->sprite, nullptr);
    outside.Init(definition, field, nullptr);  // no country either
    EXPECT_EQ(outside.image->sprite, nullptr);
}

// A raw image multiplies its texture by its colour, so the grey of the empty frame would darken
// the portrait unless Init sets the colour back to white.
TEST_F(DocumentFields, PhotoShowsTheDriversPortrait) {
    DocumentFieldUI& widget = Widget(Type::Photo);
    widget.rawImage->color = engine::Color{0.75f, 0.75f, 0.78f, 1};  // the empty frame's grey
    auto portrait = std::make_shared<engine::Texture2D>(8, 8);
    widget.Init(definition, Value(Type::Photo), &country, portrait);
    EXPECT_EQ(widget.rawImage->texture, portrait);
    EXPECT_EQ(widget.rawImage->color, engine::Color::White());  // the portrait in its own colours
}

// The second line separates the two sources: the traveller carries 9 but declares 7. Amounts must
// come from the field's declared quantities, and labels from the cargo types 1, 2, 1 in the
// traveller's data.
TEST_F(DocumentFields, CargoListShowsTheTemplateRowAndACopyPerFurtherLineWithTheDeclaredQuantity) {
    auto npc = Traveller({Field(Type::Name)}, {Line(1, 4), Line(2, 9), Line(1, 2)}, {4, 7, 2});
    DocumentDefinition listDefinition;
    listDefinition.uiPanelPrefab = "CargoListPanel";
    listDefinition.fields.resize(1);
    listDefinition.fields[0].type = Type::CargoList;
    // The real panel template is used instead of Widget, because a cargo list needs the row object
    // that the panel builds for it.
    auto& panel = engine::Instantiate(InspectionTemplates::DocumentPanel(listDefinition));
    auto* widget = panel.GetComponentInChildren<DocumentFieldUI>(true);
    ASSERT_NE(widget, nullptr);
    ASSERT_EQ(widget->type, Type::CargoList);
    auto types = std::make_shared<CargoTypesList>(cargoList);
    // Given to the template row before Init, since Init is what fills the rows and makes the
    // copies.
    widget->cargoFieldPrefab->list = types;

    DocumentField field = Value(Type::CargoList);
    field.cargoQuantities = {4, 7, 2};  // the second line is declared short
    widget->Init(listDefinition, field, &country, nullptr, npc->cargoData);
    // Three lines need just two copies, because the template row itself serves as the first; the
    // next check confirms that by identity.
    ASSERT_EQ(widget->CargoRows().size(), 3u);
    EXPECT_EQ(widget->CargoRows()[0].get(), widget->cargoFieldPrefab.get());
    std::vector<std::string> amounts, labels;
    for (const auto& row : widget->CargoRows()) {
        amounts.push_back(row->amount->text());
        labels.push_back(row->label->text());
        // Copies must be placed under the widget beside the template row, not elsewhere in the
        // scene.
        EXPECT_EQ(row->sceneObject().parent(), &widget->sceneObject());
    }
    EXPECT_EQ(amounts, (std::vector<std::string>{"4", "7", "2"}));
    EXPECT_EQ(labels, (std::vector<std::string>{"{cargo_1}", "{cargo_2}", "{cargo_1}"}));
}
