#include "game/UI/Inspection/InspectionTemplates.h"
#include "game/UI/Journal/JournalTemplate.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "game/Audio/SFXLibrary.h"
#include "game/Cargo/CargoTypesList.h"
#include "game/Contraband/ContrabandTypesList.h"
#include "game/ContrabandSearcher.h"
#include "game/Documents/CountryDataList.h"
#include "game/Documents/DocumentFieldTypeNames.h"
#include "game/EnergyBar.h"
#include "game/UI/Tools/EquipmentItem_UI.h"
#include "game/UI/Tools/ItemView.h"
#include "game/UI/Tools/ItemTemplate.h"
#include "game/Localization/LanguageController.h"
#include "game/Regulations/RegulationsList.h"
#include "game/UI/Bind.h"
#include "game/UI/Result/ResultTemplates.h"
#include "game/UI/ScreenStyle.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/UI/Search/SearchTemplates.h"
#include "game/UI/Controls/LayoutOverlap.h"
#include "game/UI/Controls/MyLayout.h"
#include "game/UI/Controls/TwoImageToggle.h"
#include "game/UI/Documents/CargoFieldUI.h"
#include "game/UI/Documents/DocumentFieldUI.h"
#include "game/UI/Documents/DocumentPanel.h"
#include "game/UI/Documents/DocumentSprites.h"
#include "game/UI/Documents/DocumentsView.h"
#include "game/UI/Inspection/AutoCheckResultView.h"
#include "game/UI/Inspection/EnergyReplenishView.h"
#include "game/UI/Inspection/InspectionMainView.h"
#include "game/UI/Inspection/ReportPanel.h"
#include "game/UI/Inspection/DocumentsBesideReport.h"
#include "game/UI/Inspection/ReportPanelField.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/Resources.h"
#include "engine/Scene3D/Light.h"
#include "engine/UI/Button.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;
using Type = DocumentFieldType;

namespace {

constexpr float TabBarHeight = 120;
constexpr float BottomRow = 20;     // the margin of the controls along the bottom edge
constexpr float BottomRowTop = 130;  // the top of the energy bar and the decide button

std::shared_ptr<engine::UI::Sprite> Tinted(const std::string& name, Color color) {
    return engine::UI::Sprite::Create(name, std::make_shared<engine::Texture2D>(4, 4, color));
}

std::string Text(const std::string& key) { return LanguageController::GetString(key); }

engine::UI::Button& Button(const UiBuilder& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, std::function<void()> action) {
    UiBuilder button = ScreenStyle::Button(parent, name, key, anchor, position, size, std::move(action));
    TutorialButton::Mark(button.object());
    return button.Get<engine::UI::Button>();
}

engine::UI::Text& Label(const UiBuilder& parent, const std::string& name, const std::string& text, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, int fontSize, TextAnchor align = TextAnchor::MiddleCenter,
                        Color color = Palette::Ink) {
    return ScreenStyle::TextAt(parent, name, text, anchor, position, size, fontSize, align, color);
}

// A button whose label takes its upper part, leaving the lower part for an amount.
engine::UI::Button& AmountButton(const UiBuilder& parent, const std::string& name, const std::string& key,
                                 glm::vec2 position, std::function<void()> action) {
    auto& button = Button(parent, name, key, {0.5f, 0.5f}, position, {340, 150}, std::move(action));
    UiBuilder(*button.sceneObject().FindChild("Label")).Stretch(10, 56, 10, 8);
    return button;
}

template <class T>
std::shared_ptr<T> Asset(const std::string& name) {
    return engine::Resources::Load<T>(name);
}

// A popup view over the inspection screen, which stays in use below it.
template <class View>
struct Popup {
    Popup(SceneObject* parent, const std::string& name, const std::string& viewName, glm::vec2 size)
        : canvas(ScreenStyle::ViewCanvas(name, 20, parent)), view(canvas.Add<View>()),
          panel(ScreenStyle::Popup(canvas, size)) {
        view.keepPreviousView = true;
        view.viewName = viewName;
    }
    UiBuilder canvas;
    View& view;
    UiBuilder panel;
};

// --- Inspection screen parts -------------------------------------------------------------------

SubView& PlainTab(const UiBuilder& tab) { return tab.Add<SubView>(); }

// The passport on the left and the stack of the other documents beside it, both wholly in view.
DocumentsView& DocumentsTab(const UiBuilder& tab, EnergyBar& energyBar) {
    auto& view = tab.Add<DocumentsView>();
    view.sfx = SFXLibrary::Shared();
    view.documents = Asset<DocumentsList>("DocumentsList");
    view.countries = Asset<CountryDataList>("CountryDataList");
    view.passportDef = Asset<DocumentDefinition>("PassportDefinition");
    if (view.documents) view.panelTemplates = InspectionTemplates::DocumentPanels(*view.documents);
    view.energyBar = &energyBar.sceneObject();
    view.docsOffset = {28, -30};
    view.date = &Label(tab, "Date", "", {0.5f, 1}, {0, -16}, {760, 100}, 36, TextAnchor::MiddleCenter, Color::White());

    // Side by side; the stack grows right and down by docsOffset from its first sheet. Where
    // across the tab is DocumentsBesideReport's to say.
    const glm::vec2 sheet{InspectionTemplates::PanelWidth, InspectionTemplates::PanelHeight};
    UiBuilder passport = tab.Child("PassportHolder");
    passport.At({0.5f, 0.5f}, {-sheet.x, 10}, sheet).Pivot({0, 0.5f});
    view.passportHolder = &passport.object();
    UiBuilder docs = tab.Child("DocsHolder");
    docs.At({0.5f, 0.5f}, {20, 40}, sheet).Pivot({0, 0.5f});
    docs.Add<LayoutOverlap>().kind = LayoutOverlap::Kind::Pile;  // only the front one is read whole
    view.docsHolder = &docs.object();
    Button(tab, "SwitchDocButton", "ins_next_document", {0.5f, 0}, {20 + sheet.x / 2, BottomRow}, {360, 84},
           Bind(view, &DocumentsView::SwitchDoc));
    return view;
}

// The stack's spread is that of its three sheets: the permit or ID, the regulation's paper and
// the cargo list.
void KeepDocumentsBesideReport(DocumentsView& documents, ReportPanel& report) {
    auto& layout = documents.sceneObject().AddComponent<DocumentsBesideReport>();
    layout.area = documents.sceneObject().GetTransform<engine::UI::RectTransform>();
    layout.passportHolder = documents.passportHolder->GetTransform<engine::UI::RectTransform>();
    layout.docsHolder = documents.docsHolder->GetTransform<engine::UI::RectTransform>();
    layout.date = documents.date->sceneObject().GetTransform<engine::UI::RectTransform>();
    layout.report = &report;
    layout.sheetWidth = InspectionTemplates::PanelWidth;
    layout.stackSpread = 2 * documents.docsOffset.x;
}

EnergyBar& EnergyBarPart(const UiBuilder& canvas) {
    UiBuilder root = canvas.Child("EnergyBar");
    root.At({0, 0}, {BottomRow, BottomRow}, {620, BottomRowTop - BottomRow})
        .Image(SpriteFactory::RoundedRect(48, 48, 14), Palette::Bar)
        .Sliced();
    auto& bar = root.Add<EnergyBar>();
    bar.sfx = SFXLibrary::Shared();
    Label(root, "Title", Text("ins_energy_title"), {0, 1}, {20, -6}, {340, 40}, 28, TextAnchor::MiddleLeft,
          Color::White());
    UiBuilder track = root.Child("Track");
    track.At({0, 0}, {20, 14}, {340, 40}).Image(SpriteFactory::RoundedRect(24, 24, 8), Palette::Track).Sliced();
    UiBuilder fill = track.Child("Fill");
    fill.Stretch(3, 3, 3, 3).Image(SpriteFactory::Solid(), Palette::Gold, false)
        .Filled(engine::UI::FillMethod::Horizontal, 1.0f);
    fill.Add<LayoutOverlap>();  // the amount is written on it
    bar.slider = &fill.Get<engine::UI::Image>();
    bar.currentValue = &Label(track, "Value", "", {0.5f, 0.5f}, {0, 0}, {340, 40}, 28, TextAnchor::MiddleCenter,
                              Color::White());

    UiBuilder use = root.Child("AutoCheckButton");
    use.At({1, 0.5f}, {-14, 0}, {220, 90}).Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::Button)
        .Sliced()
        .Button(Bind(bar, &EnergyBar::UseEnergy));
    bar.useButton = &use.Get<engine::UI::Button>();
    UiBuilder check = use.Child("Check");
    check.Stretch();
    Label(check, "Label", Text("ins_autocheck"), {0.5f, 1}, {0, -4}, {210, 44}, 28, TextAnchor::MiddleCenter,
          Color::White());
    bar.costText = &Label(check, "Cost", "", {0.5f, 0}, {0, 4}, {210, 38}, 28, TextAnchor::MiddleCenter, Palette::Gold);
    bar.checkObj = &check.object();
    UiBuilder checked = use.Child("Checked");
    checked.At({0.5f, 0.5f}, {0, 0}, {70, 70}).Image(SpriteFactory::CheckMark(64), Palette::Good, false).Active(false);
    bar.checkedObj = &checked.object();
    bar.checkResultViewPrefab = InspectionTemplates::AutoCheckResult();
    bar.replenishViewPrefab = InspectionTemplates::EnergyReplenish();
    return bar;
}

// Hidden just past the right edge; Show slides it in by its own width, beside the documents
// (they make room) and above the decide button, from the tab bar down.
ReportPanel& ReportPart(const UiBuilder& canvas) {
    UiBuilder root = canvas.Child("ReportPanel");
    root.Anchors({1, 0}, {1, 1}).Pivot({0, 0.5f});
    root.rect().SetOffsets({0, BottomRowTop + 20}, {InspectionTemplates::ReportWidth, -(TabBarHeight + 20)});
    root.Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Paper).Sliced();
    auto& overlap = root.Add<LayoutOverlap>();
    overlap.mayHideOffScreen = true;
    auto& panel = root.Add<ReportPanel>();
    panel.fieldUI = InspectionTemplates::ReportRow();
    Label(root, "Title", Text("ins_report_title"), {0.5f, 1}, {0, -10}, {InspectionTemplates::ReportWidth - 40, 50}, 34);
    UiBuilder holder = root.Child("FieldsHolder");
    holder.Stretch(16, 16, 16, 70);
    auto& layout = holder.Add<MyLayout>();
    layout.layoutDirection = LayoutDirection::Vertical;
    layout.horizontalAligment = MyLayout::HorizontalAligment::Center;
    layout.verticalAligment = MyLayout::VerticalAligment::Top;
    layout.spacing = {0, 2};
    layout.autoRefresh = true;
    panel.fieldsHolder = &holder.object();
    panel.cargoLabel = &Label(holder, "CargoLabel", Text("ins_report_cargo"), {0.5f, 0.5f}, {0, 0},
                              {InspectionTemplates::ReportWidth - 32, InspectionTemplates::ReportRowHeight}, 27,
                              TextAnchor::MiddleLeft, Palette::Faint);

    // Both buttons hang left of the panel, inside the window while it is hidden.
    auto toggleButton = [&](const std::string& name, const std::string& key) {
        UiBuilder button = ScreenStyle::Button(root, name, key, {0, 1}, {-12, 0}, {220, 84},
                                               Bind(panel, &ReportPanel::TogglePanel));
        button.Pivot({1, 1});
        TutorialButton::Mark(button.object());
        return &button.object();
    };
    panel.showButton = toggleButton("ReportShowButton", "ins_report_show");
    panel.hideButton = toggleButton("ReportHideButton", "ins_report_hide");
    return panel;
}

void ChoosingPanel(const UiBuilder& canvas, InspectionMainView& view) {
    UiBuilder root = canvas.Child("ChoosingPanel");
    root.Stretch();
    UiBuilder panel = ScreenStyle::Popup(root, {900, 560});
    Label(panel, "Title", Text("ins_decision_title"), {0.5f, 1}, {0, -36}, {820, 70}, 44);
    view.prisonStateText = &Label(panel, "PrisonState", "", {0.5f, 1}, {0, -116}, {820, 50}, 30,
                                  TextAnchor::MiddleCenter, Palette::Faint);
    Button(panel, "LetInButton", "ins_letIn", {0.5f, 0.5f}, {-280, -20}, {260, 120},
           Bind(view, &InspectionMainView::Finish_LetIn));
    Button(panel, "TurnBackButton", "ins_turnBack", {0.5f, 0.5f}, {0, -20}, {260, 120},
           Bind(view, &InspectionMainView::Finish_TurnBack));
    view.arrestButton = &Button(panel, "ArrestButton", "ins_arrest", {0.5f, 0.5f}, {280, -20}, {260, 120},
                                Bind(view, &InspectionMainView::Finish_Arrest));
    Button(panel, "CancelDecisionButton", "ins_cancel", {0.5f, 0}, {0, 40}, {300, 84},
           Bind(view, &InspectionMainView::CloseChoosingPanel));
    view.choosingSubview = &root.object();
}

void TabBar(const UiBuilder& canvas, InspectionMainView& view, DocumentsView& documents) {
    // The documents button hides while its tab is open.
    UiBuilder bar = canvas.Child("TabBar");
    bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, TabBarHeight).Image(SpriteFactory::Solid(), Palette::Bar);
    Button(bar, "InspectionBackButton", "ins_back", {0, 0.5f}, {20, 0}, {220, 90},
           Bind(view, &InspectionMainView::CloseView, false));
    documents.docsButton = &Button(bar, "DocumentsTabButton", "ins_tab_documents", {0.5f, 0.5f}, {-340, 0}, {300, 90},
                                   Bind(view, &InspectionMainView::ShowDocuments));
    Button(bar, "VehicleTabButton", "ins_tab_vehicle", {0.5f, 0.5f}, {0, 0}, {300, 90},
           Bind(view, &InspectionMainView::ShowCarView));
    view.cargoButton = &Button(bar, "CargoTabButton", "ins_tab_cargo", {0.5f, 0.5f}, {340, 0}, {300, 90},
                               Bind(view, &InspectionMainView::ShowCargoView));
    Button(bar, "JournalButton", "ins_journal", {1, 0.5f}, {-20, 0}, {220, 90},
           Bind(view, &InspectionMainView::ShowJournalView));
}

// One tool of the tools row: its icon, durability bar and broken mark.
engine::Template ToolButton() {
    return engine::Template("ToolButton", [](SceneObject* parent) -> SceneObject& {
        UiBuilder button(SceneObject::Create<engine::UI::RectTransform>("ToolButton", parent));
        button.Size(110, 110).Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::Button).Sliced().Button();
        auto& tool = button.Add<EquipmentItem_UI>();
        TutorialButton::Mark(button.object());  // named after its tool when filled
        UiBuilder icon = button.Child("Icon");
        icon.Stretch(18, 26, 18, 10).Image(SpriteFactory::Triangle(64), Color::White(), false);
        tool.icon = &icon.Get<engine::UI::Image>();
        UiBuilder bar = button.Child("Durability");
        bar.At({0.5f, 0}, {0, 8}, {90, 12}).Image(SpriteFactory::Solid(), Palette::Good, false)
            .Filled(engine::UI::FillMethod::Horizontal, 1.0f);
        tool.durability = &bar.Get<engine::UI::Image>();
        tool.goodDurabilityColor = Palette::Good;
        tool.mediumDurabilityColor = Palette::Gold;
        tool.badDurabilityColor = Palette::Bad;
        UiBuilder broken = button.Child("Broken");
        broken.Stretch(20, 20, 20, 20).Image(SpriteFactory::Cross(64), Palette::Bad, false).Active(false);
        broken.Add<LayoutOverlap>();  // struck through the tool's icon
        tool.brokenIndicator = &broken.object();
        return button.object();
    });
}

// The row of tools over a revealed placement; the searcher moves it above the marker.
void ToolsPanel(const UiBuilder& canvas, ContrabandSearcher& searcher) {
    UiBuilder holder = canvas.Child("ToolsPanelHolder");
    holder.Stretch();
    holder.Add<LayoutOverlap>();  // follows the world
    UiBuilder panel = holder.Child("ToolsPanel");
    panel.Size(380, 140).Pivot({0.5f, 0});
    panel.Image(SpriteFactory::RoundedRect(48, 48, 14), Palette::Bar).Sliced();
    UiBuilder row = panel.Child("Items");
    row.Stretch(10, 10, 10, 10);
    auto& layout = row.Add<MyLayout>();
    layout.layoutDirection = LayoutDirection::Horizontal;
    layout.horizontalAligment = MyLayout::HorizontalAligment::Center;
    layout.verticalAligment = MyLayout::VerticalAligment::Middle;
    layout.spacing = {10, 0};
    searcher.toolsPanel = &panel.object();
    searcher.itemsLayout = &layout;
    searcher.item = ToolButton();
}

// The offer to take a found piece to the warehouse: its icon and name, the storage count, the button.
void CollectPanel(const UiBuilder& canvas, ContrabandSearcher& searcher) {
    UiBuilder panel = canvas.Child("CollectPanel");
    panel.At({0.5f, 0}, {0, BottomRowTop + 20}, {760, 220})
        .Image(SpriteFactory::RoundedRect(48, 48, 14), Palette::Bar)
        .Sliced();
    UiBuilder icon = panel.Child("ContrabandIcon");
    icon.At({0, 1}, {24, -16}, {84, 84}).Image(SpriteFactory::Circle(64), Palette::Gold, false);
    searcher.contrabandIcon = &icon.Get<engine::UI::Image>();
    searcher.contrabandText = &Label(panel, "ContrabandName", "", {0, 1}, {124, -16}, {460, 84}, 40,
                                     TextAnchor::MiddleLeft, Color::White());
    searcher.storageStateText = &Label(panel, "StorageState", "", {1, 1}, {-24, -16}, {140, 84}, 30,
                                       TextAnchor::MiddleRight, Color::White());
    Button(panel, "CollectButton", "search_collect", {0.5f, 0}, {0, 16}, {440, 88},
           Bind(searcher, &ContrabandSearcher::CollectContraband));
    searcher.collectPanel = &panel.object();
}

// The search of the vehicle and cargo tabs, with its markers above the tabs.
ContrabandSearcher& Searcher(const UiBuilder& canvas) {
    UiBuilder holder = canvas.Child("ContrabandIndicators");
    holder.Stretch();
    holder.Add<LayoutOverlap>();  // markers follow their placements in the world
    UiBuilder root = canvas.Child("ContrabandSearcher");
    root.Stretch();
    auto& searcher = root.Add<ContrabandSearcher>();
    searcher.sfx = SFXLibrary::Shared();
    searcher.contrabands = Asset<ContrabandTypesList>("ContrabandTypesList");
    searcher.contrabandMask = engine::LayerMask::GetMask({"Contraband"});
    searcher.indicatorsHolder = &holder.object();
    searcher.indicator = SearchTemplates::Indicator();
    // The beam hidden pieces are found with; Begin carries it under the main camera.
    auto& beam = engine::SceneObject::Create("Flashlight", &root.object());
    auto& light = beam.AddComponent<engine::Light>();
    light.type = engine::LightType::Spot;
    light.intensity = 2.5f;
    light.range = 8.0f;
    light.spotAngle = 35.0f;
    beam.SetActive(false);
    searcher.flashlight = &light;
    ToolsPanel(canvas, searcher);
    CollectPanel(canvas, searcher);
    // A worn-out tool opens the tool screen on itself.
    searcher.itemViewPrefab = ItemTemplate::Screen();
    searcher.showItem = [](SceneObject& screen, ItemType type) {
        if (auto* tools = screen.GetComponent<ItemView>()) tools->ShowItem(type);
    };
    return searcher;
}

// Each search tab runs the screen's searcher; the vehicle tab hides the energy bar.
void WireSearchTabs(InspectionMainView& view, EnergyBar& energy) {
    if (auto* search = dynamic_cast<InspectionSearchView*>(view.searchView.get())) {
        search->searcher = view.searcher;
        search->energyBar = &energy;
    }
    if (auto* cargo = dynamic_cast<InspectionCargoView*>(view.cargoView.get())) cargo->searcher = view.searcher;
}

// --- Document panels ---------------------------------------------------------------------------

constexpr float Margin = 24;
constexpr float TitleBand = 66;     // title at the top of a panel
constexpr float SideColumn = 170;   // photo and stamp, left of the fields
constexpr float CaptionHeight = 32;
constexpr float ValueHeight = 40;
constexpr float FieldHeight = CaptionHeight + ValueHeight;  // caption above value
constexpr float FieldGap = 2;

bool Has(const DocumentDefinition& definition, Type type) {
    for (const auto& field : definition.fields)
        if (field.type == type) return true;
    return false;
}

DocumentFieldUI& Widget(const UiBuilder& object, Type type) {
    auto& widget = object.Add<DocumentFieldUI>();
    widget.type = type;
    return widget;
}

constexpr float CargoRowHeight = 40;
constexpr int CargoRowsShown = 3;  // the most cargo lines a traveller carries

bool ShownAsText(Type type) {
    return type != Type::Photo && type != Type::DocumentColor && type != Type::Stamp && type != Type::CargoList;
}

// Tall enough for every field, caption over value, and the cargo lines below them: a value
// drawn past the paper's edge cannot be read.
float DocumentHeight(const DocumentDefinition& def) {
    int fields = 0;
    for (const auto& field : def.fields) fields += ShownAsText(field.type) ? 1 : 0;
    float height = TitleBand + fields * (FieldHeight + FieldGap) + Margin;
    if (Has(def, Type::CargoList)) height += CargoRowsShown * CargoRowHeight + Margin;
    return std::max(InspectionTemplates::PanelHeight, height);
}

// A field as a small caption over its value, so a long value keeps the whole width.
void TextField(const UiBuilder& panel, Type type, float x, float y, float width) {
    const std::string name = DocumentFieldTypeNames::Name(type);
    UiBuilder row = panel.Child(name);
    // At() puts the pivot on the anchor, so each rect is placed by the edge it hangs from.
    row.At({0, 1}, {x, y}, {width, FieldHeight});
    Label(row, "Caption", Text("Ins_" + name), {0, 1}, {0, 0}, {width, CaptionHeight}, 27, TextAnchor::MiddleLeft,
          Palette::Faint);
    UiBuilder value = row.Child("Value");
    value.At({0, 0}, {0, 0}, {width, ValueHeight}).Text("", 32, TextAnchor::MiddleLeft, Palette::Ink);
    Widget(value, type).text = &value.Get<engine::UI::Text>();
}

}  // namespace

// --- Templates ---------------------------------------------------------------------------------

engine::Template InspectionTemplates::InspectionScreen(InspectionTabBuilders tabs) {
    return engine::Template("InspectionView", [tabs](SceneObject* parent) -> SceneObject& {
        UiBuilder canvas = ScreenStyle::ViewCanvas("InspectionView", 5, parent);
        auto& view = canvas.Add<InspectionMainView>();
        view.viewName = "Inspection";
        view.sfx = SFXLibrary::Shared();
        view.cargoList = Asset<CargoTypesList>("CargoTypesList");
        view.regulations = Asset<RegulationsList>("RegulationsList");

        UiBuilder area = canvas.Child("Tabs");
        area.Stretch(0, 0, 0, TabBarHeight);
        EnergyBar* energy = nullptr;
        {
            // The bar is drawn above the tabs; it is made first so the documents tab can point at it.
            UiBuilder documentsTab = area.Child("DocumentsTab");
            documentsTab.Stretch();
            UiBuilder searchTab = area.Child("SearchTab");
            searchTab.Stretch();
            UiBuilder cargoTab = area.Child("CargoTab");
            cargoTab.Stretch();
            energy = &EnergyBarPart(canvas);
            view.documentsView = &DocumentsTab(documentsTab, *energy);
            view.searchView = tabs.searchTab ? &tabs.searchTab(searchTab) : &PlainTab(searchTab);
            view.cargoView = tabs.cargoTab ? &tabs.cargoTab(cargoTab) : &PlainTab(cargoTab);
        }
        view.mainSubView = view.documentsView.get();
        view.searcher = &Searcher(canvas);
        WireSearchTabs(view, *energy);
        view.resultViewPrefab = InspectionResultViewTemplate();
        view.journalView = JournalTemplate::View();
        view.initResultView = InitResultView;
        view.reportPanel = &ReportPart(canvas);
        energy->reportPanel = view.reportPanel;
        KeepDocumentsBesideReport(*view.documentsView, *view.reportPanel);

        Button(canvas, "DecideButton", "ins_decide", {1, 0}, {-BottomRow, BottomRow}, {320, BottomRowTop - BottomRow},
               Bind(view, &InspectionMainView::ShowChoosingPanel));
        TabBar(canvas, view, *view.documentsView);
        ChoosingPanel(canvas, view);
        return canvas.object();
    });
}

// Stripe, number, label and the mark, side by side.
engine::Template InspectionTemplates::ReportRow() {
    return engine::Template("ReportRow", [](SceneObject* parent) -> SceneObject& {
        constexpr float width = ReportWidth - 32;
        constexpr float height = ReportRowHeight;
        UiBuilder row(SceneObject::Create<engine::UI::RectTransform>("ReportRow", parent));
        row.At({0.5f, 0.5f}, {0, 0}, {width, height}).Image(Tinted("row_odd", Palette::RowOdd));
        auto& field = row.Add<ReportPanelField>();
        field.bg = &row.Get<engine::UI::Image>();
        field.oddBg = Tinted("row_odd", Palette::RowOdd);
        field.evenBg = Tinted("row_even", Palette::RowEven);
        field.sfx = SFXLibrary::Shared();
        // The two stripes take the same place: one shows at a time.
        UiBuilder on = row.Child("OnState");
        on.At({0, 0.5f}, {0, 0}, {8, height}).Image(SpriteFactory::Solid(), Palette::Good, false);
        field.onStateImage = &on.object();
        UiBuilder off = row.Child("OffState");
        off.At({0, 0.5f}, {0, 0}, {8, height}).Image(SpriteFactory::Solid(), Palette::Bad, false).Active(false);
        field.offStateImage = &off.object();
        field.indexText = &Label(row, "Index", "", {0, 0.5f}, {12, 0}, {40, height}, 27, TextAnchor::MiddleCenter,
                                 Palette::Faint);
        field.labelText = &Label(row, "Label", "", {0, 0.5f}, {58, 0}, {width - 58 - height - 12, height}, 27,
                                 TextAnchor::MiddleLeft);
        UiBuilder mark = row.Child("Toggle");
        mark.At({1, 0.5f}, {-6, 0}, {height - 4, height - 4}).Image(SpriteFactory::CheckMark(64), Palette::Ink);
        auto& toggle = mark.Add<TwoImageToggle>();
        toggle.image = &mark.Get<engine::UI::Image>();
        toggle.onSprite = SpriteFactory::CheckMark(64);
        toggle.offSprite = SpriteFactory::Cross(64);
        toggle.isOn = true;
        field.toggle = &toggle;
        TutorialButton::Mark(mark.object());  // named after its row's field when filled
        return row.object();
    });
}

engine::Template InspectionTemplates::AutoCheckResult() {
    return engine::Template("AutoCheckResultView", [](SceneObject* parent) -> SceneObject& {
        Popup<AutoCheckResultView> popup(parent, "AutoCheckResultView", "AutoCheckResult", {700, 460});
        const UiBuilder& panel = popup.panel;
        AutoCheckResultView* view = &popup.view;
        Label(panel, "Title", Text("ins_autocheck_done"), {0.5f, 1}, {0, -40}, {640, 70}, 42);
        panel.Child("Check").At({0.5f, 0.5f}, {-210, 10}, {100, 100}).Image(SpriteFactory::CheckMark(96), Palette::Good, false);
        Label(panel, "Spent", Text("ins_autocheck_spent"), {0.5f, 0.5f}, {60, 40}, {400, 50}, 30);
        view->costText = &Label(panel, "Cost", "", {0.5f, 0.5f}, {60, -20}, {400, 60}, 40);
        Button(panel, "AutoCheckCloseButton", "ins_ok", {0.5f, 0}, {0, 40}, {300, 90},
               Bind(*view, &AutoCheckResultView::CloseView, false));
        return popup.canvas.object();
    });
}

engine::Template InspectionTemplates::EnergyReplenish() {
    return engine::Template("EnergyReplenishView", [](SceneObject* parent) -> SceneObject& {
        Popup<EnergyReplenishView> popup(parent, "EnergyReplenishView", "EnergyReplenish", {900, 620});
        const UiBuilder& panel = popup.panel;
        EnergyReplenishView* view = &popup.view;
        Label(panel, "Title", Text("ins_energy_refill_title"), {0.5f, 1}, {0, -36}, {820, 70}, 44);
        view->currentEnergyText = &Label(panel, "Current", "", {0.5f, 1}, {0, -116}, {820, 60}, 40);
        Label(panel, "FullIn", Text("ins_energy_full_in"), {0.5f, 1}, {-170, -186}, {320, 50}, 28,
              TextAnchor::MiddleRight, Palette::Faint);
        view->timerText = &Label(panel, "Timer", "", {0.5f, 1}, {170, -186}, {320, 50}, 28, TextAnchor::MiddleLeft,
                                 Palette::Faint);

        auto& free = AmountButton(panel, "ReplenishAdButton", "ins_energy_free", {-200, -60},
                                  Bind(*view, &EnergyReplenishView::ReplenishWithAd));
        view->adEnergyText = &Label(UiBuilder(free.sceneObject()), "Amount", "", {0.5f, 0}, {0, 10}, {300, 44}, 30,
                                    TextAnchor::MiddleCenter, Palette::Gold);
        auto& premium = AmountButton(panel, "ReplenishPremiumButton", "ins_energy_premium", {200, -60},
                                     Bind(*view, &EnergyReplenishView::ReplenishWithPremium));
        UiBuilder premiumObject(premium.sceneObject());
        view->premiumEnergyText = &Label(premiumObject, "Amount", "", {0.5f, 0}, {-78, 10}, {150, 44}, 30,
                                         TextAnchor::MiddleCenter, Palette::Gold);
        view->premiumCostText = &Label(premiumObject, "Cost", "", {0.5f, 0}, {78, 10}, {150, 44}, 30,
                                       TextAnchor::MiddleCenter, Palette::Premium);
        Button(panel, "EnergyReplenishCloseButton", "ins_close", {0.5f, 0}, {0, 36}, {300, 84},
               Bind(*view, &EnergyReplenishView::CloseView, false));
        return popup.canvas.object();
    });
}

engine::Template InspectionTemplates::CargoRow() {
    return engine::Template("CargoRow", [](SceneObject* parent) -> SceneObject& {
        constexpr float width = PanelWidth - 2 * Margin;
        UiBuilder row(SceneObject::Create<engine::UI::RectTransform>("CargoRow", parent));
        row.At({0.5f, 0.5f}, {0, 0}, {width, CargoRowHeight});
        auto& field = row.Add<CargoFieldUI>();
        field.list = Asset<CargoTypesList>("CargoTypesList");
        UiBuilder icon = row.Child("Icon");
        icon.At({0, 0.5f}, {2, 0}, {36, 36}).Image(nullptr, Color::White(), false);
        field.icon = &icon.Get<engine::UI::Image>();
        field.label = &Label(row, "Label", "", {0, 0.5f}, {48, 0}, {width - 48 - 140, CargoRowHeight}, 28, TextAnchor::MiddleLeft);
        field.amount = &Label(row, "Amount", "", {1, 0.5f}, {-4, 0}, {128, 40}, 28, TextAnchor::MiddleRight);
        return row.object();
    });
}

// Title on top; photo and stamp in a column on the left; the fields, caption over value, beside
// them; the cargo lines below the fields.
engine::Template InspectionTemplates::DocumentPanel(const DocumentDefinition& definition) {
    const DocumentDefinition def = definition;
    return engine::Template(definition.uiPanelPrefab, [def](SceneObject* parent) -> SceneObject& {
        UiBuilder panel(SceneObject::Create<engine::UI::RectTransform>(def.uiPanelPrefab, parent));
        const float height = DocumentHeight(def);
        panel.At({0.5f, 0.5f}, {0, 0}, {PanelWidth, height});
        panel.Add<::DocumentPanel>();
        UiBuilder background = panel.Child("Background");
        background.Stretch().Image(DocumentSprites::Get(def.background.realBackground)).Sliced();
        background.Add<LayoutOverlap>();  // the paper under the fields
        if (Has(def, Type::DocumentColor)) Widget(background, Type::DocumentColor).image = &background.Get<engine::UI::Image>();
        Label(panel, "Title", Text("doc_title_" + def.uiPanelPrefab), {0.5f, 1}, {0, -12}, {PanelWidth - 2 * Margin, 48}, 30);

        const bool photo = Has(def, Type::Photo);
        const bool stamp = Has(def, Type::Stamp);
        float side = -TitleBand;
        if (photo) {
            UiBuilder picture = panel.Child("Photo");
            picture.At({0, 1}, {Margin, side}, {160, 200}).RawImage(nullptr, Palette::Photo);
            Widget(picture, Type::Photo).rawImage = &picture.Get<engine::UI::RawImage>();
            side -= 212;
        }
        if (stamp) {
            UiBuilder mark = panel.Child("Stamp");
            mark.At({0, 1}, {Margin + 10, side}, {140, 140}).Image(nullptr, Color::White(), false);
            Widget(mark, Type::Stamp).image = &mark.Get<engine::UI::Image>();
        }
        const float x = photo || stamp ? Margin + SideColumn + 10 : Margin;
        float y = -TitleBand;
        for (const auto& field : def.fields) {
            if (!ShownAsText(field.type)) continue;
            TextField(panel, field.type, x, y, PanelWidth - x - Margin);
            y -= FieldHeight + FieldGap;
        }
        if (Has(def, Type::CargoList)) {
            UiBuilder list = panel.Child("CargoList");
            list.At({0.5f, 0}, {0, 16}, {PanelWidth - 2 * Margin, height + y - 22});
            auto& layout = list.Add<MyLayout>();
            layout.layoutDirection = LayoutDirection::Vertical;
            layout.horizontalAligment = MyLayout::HorizontalAligment::Center;
            layout.verticalAligment = MyLayout::VerticalAligment::Top;
            layout.autoRefresh = true;
            auto& widget = Widget(list, Type::CargoList);
            widget.cargoFieldTemplate = CargoRow();
            widget.cargoFieldPrefab = engine::Instantiate(widget.cargoFieldTemplate, &list.object()).GetComponent<CargoFieldUI>();
        }
        return panel.object();
    });
}

std::map<std::string, engine::Template> InspectionTemplates::DocumentPanels(const DocumentsList& documents) {
    std::map<std::string, engine::Template> panels;
    for (const auto& document : documents.documents)
        if (auto def = document.Lock(); def && !def->uiPanelPrefab.empty()) panels.emplace(def->uiPanelPrefab, DocumentPanel(*def));
    return panels;
}
