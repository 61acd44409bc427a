#include "Scenes/InspectionTemplates.h"

#include <memory>
#include <vector>

#include "Audio/SFXLibrary.h"
#include "Cargo/CargoTypesList.h"
#include "Contraband/ContrabandTypesList.h"
#include "ContrabandSearcher.h"
#include "Documents/CountryDataList.h"
#include "Documents/DocumentFieldTypeNames.h"
#include "EnergyBar.h"
#include "Equipment/EquipmentItem_UI.h"
#include "Localization/LanguageController.h"
#include "Regulations/RegulationsList.h"
#include "Scenes/ResultTemplates.h"
#include "Scenes/ScreenStyle.h"
#include "Scenes/SearchTemplates.h"
#include "UI/Controls/MyLayout.h"
#include "UI/Controls/TwoImageToggle.h"
#include "UI/Documents/CargoFieldUI.h"
#include "UI/Documents/DocumentFieldUI.h"
#include "UI/Documents/DocumentPanel.h"
#include "UI/Documents/DocumentSprites.h"
#include "UI/Documents/DocumentsView.h"
#include "UI/Inspection/AutoCheckResultView.h"
#include "UI/Inspection/EnergyReplenishView.h"
#include "UI/Inspection/InspectionMainView.h"
#include "UI/Inspection/ReportPanel.h"
#include "UI/Inspection/ReportPanelField.h"
#include "engine/Render/Texture2D.h"
#include "engine/Resources/Resources.h"
#include "engine/Scene3D/Light.h"
#include "engine/UI/Button.h"
#include "engine/UI/RawImage.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::Ref;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;
using Type = DocumentFieldType;

namespace {

const Color Ink{0.12f, 0.12f, 0.16f, 1};
const Color Faint{0.35f, 0.35f, 0.4f, 1};
const Color Good{0.2f, 0.62f, 0.3f, 1};
const Color Bad{0.8f, 0.22f, 0.2f, 1};
const Color Bar{0.16f, 0.2f, 0.26f, 0.92f};

// Makes a new 4 by 4 texture of one colour on each call and hands it to the sprite. Nothing is
// cached here, so two calls with the same name give two separate sprites.
std::shared_ptr<engine::UI::Sprite> Tinted(const std::string& name, Color color) {
    return engine::UI::Sprite::Create(name, std::make_shared<engine::Texture2D>(4, 4, color));
}

// Returns the string as it stands at the time of the call. Templates call this while building, so
// a label gets the language in force when its screen is instantiated.
std::string Text(const std::string& key) { return LanguageController::GetString(key); }

// A button whose click runs `action`; the object carries the name scripts click.
engine::UI::Button& Button(const UiBuilder& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
                           glm::vec2 position, glm::vec2 size, std::function<void()> action) {
    auto& button = ScreenStyle::Button(parent, name, key, anchor, position, size).Get<engine::UI::Button>();
    button.AddListener(std::move(action));
    return button;
}

engine::UI::Text& Label(const UiBuilder& parent, const std::string& name, const std::string& text, glm::vec2 anchor,
                        glm::vec2 position, glm::vec2 size, int fontSize, TextAnchor align = TextAnchor::MiddleCenter,
                        Color color = Ink) {
    UiBuilder label = parent.Child(name);
    label.At(anchor, position, size).Text(text, fontSize, align, color);
    return label.Get<engine::UI::Text>();
}

// A dimmed full-screen popup with a centred panel; returns the panel.
UiBuilder Popup(const UiBuilder& canvas, glm::vec2 size) {
    canvas.Child("Dim").Stretch().Image(SpriteFactory::Solid(), Color{0, 0, 0, 0.55f});
    return ScreenStyle::Panel(canvas, "Panel", size);
}

// Loads by resource name and type. The result goes straight into a component field; DocumentsTab
// tests its document list before using it, and code that dereferences a result here needs the same
// test.
template <class T>
std::shared_ptr<T> Asset(const std::string& name) {
    return engine::Resources::Load<T>(name);
}

// --- Inspection screen parts -------------------------------------------------------------------

SubView& PlainTab(const UiBuilder& tab) { return tab.Add<SubView>(); }

DocumentsView& DocumentsTab(const UiBuilder& tab, EnergyBar& energyBar) {
    auto& view = tab.Add<DocumentsView>();
    view.sfx = SFXLibrary::Shared();
    view.documents = Asset<DocumentsList>("DocumentsList");
    view.countries = Asset<CountryDataList>("CountryDataList");
    view.passportDef = Asset<DocumentDefinition>("PassportDefinition");
    if (view.documents) view.panelTemplates = InspectionTemplates::DocumentPanels(*view.documents);
    view.energyBar = &energyBar.sceneObject();
    view.docsOffset = {36, -30};
    view.date = &Label(tab, "Date", "", {0.5f, 1}, {0, -50}, {900, 80}, 36);

    UiBuilder passport = tab.Child("PassportHolder");
    passport.At({0.27f, 0.5f}, {0, 10}, {InspectionTemplates::PanelWidth, InspectionTemplates::PanelHeight});
    view.passportHolder = &passport.object();
    UiBuilder docs = tab.Child("DocsHolder");
    docs.At({0.66f, 0.5f}, {-40, 40}, {InspectionTemplates::PanelWidth, InspectionTemplates::PanelHeight});
    view.docsHolder = &docs.object();
    Ref<DocumentsView> self = &view;
    Button(tab, "SwitchDocButton", "ins_next_document", {0.66f, 0}, {0, 60}, {360, 84}, [self] {
        if (self) self->SwitchDoc();
    });
    return view;
}

EnergyBar& EnergyBarPart(const UiBuilder& canvas) {
    UiBuilder root = canvas.Child("EnergyBar");
    root.At({0, 0}, {330, 70}, {620, 110}).Image(SpriteFactory::RoundedRect(48, 48, 14), Bar).Sliced();
    auto& bar = root.Add<EnergyBar>();
    bar.sfx = SFXLibrary::Shared();
    Label(root, "Title", Text("ins_energy_title"), {0, 1}, {20, -8}, {180, 40}, 26, TextAnchor::MiddleLeft,
          Color::White());
    UiBuilder track = root.Child("Track");
    track.At({0, 0.5f}, {20, -16}, {300, 34}).Image(SpriteFactory::RoundedRect(24, 24, 8), Color{0, 0, 0, 0.5f}).Sliced();
    UiBuilder fill = track.Child("Fill");
    fill.Stretch(3, 3, 3, 3).Image(SpriteFactory::Solid(), Color{0.95f, 0.78f, 0.2f, 1}, false)
        .Filled(engine::UI::FillMethod::Horizontal, 1.0f);
    bar.slider = &fill.Get<engine::UI::Image>();
    bar.currentValue = &Label(track, "Value", "", {0.5f, 0.5f}, {0, 0}, {300, 34}, 24, TextAnchor::MiddleCenter,
                              Color::White());

    UiBuilder use = root.Child("AutoCheckButton");
    use.At({1, 0.5f}, {-20, 0}, {200, 90}).Image(SpriteFactory::RoundedRect(48, 48, 12), Color{0.25f, 0.45f, 0.7f, 1})
        .Sliced()
        .Button();
    bar.useButton = &use.Get<engine::UI::Button>();
    UiBuilder check = use.Child("Check");
    check.Stretch();
    Label(check, "Label", Text("ins_autocheck"), {0.5f, 1}, {0, -6}, {200, 40}, 24, TextAnchor::MiddleCenter,
          Color::White());
    bar.costText = &Label(check, "Cost", "", {0.5f, 0}, {0, 6}, {200, 36}, 26, TextAnchor::MiddleCenter,
                          Color{1, 0.85f, 0.3f, 1});
    bar.checkObj = &check.object();
    UiBuilder checked = use.Child("Checked");
    checked.At({0.5f, 0.5f}, {0, 0}, {70, 70}).Image(SpriteFactory::CheckMark(64), Good, false).Active(false);
    bar.checkedObj = &checked.object();
    Ref<EnergyBar> self = &bar;
    bar.useButton->AddListener([self] {
        if (self) self->UseEnergy();
    });
    bar.checkResultViewPrefab = InspectionTemplates::AutoCheckResult();
    bar.replenishViewPrefab = InspectionTemplates::EnergyReplenish();
    return bar;
}

ReportPanel& ReportPart(const UiBuilder& canvas) {
    // Hidden just past the right edge; Show slides it in by its own width.
    UiBuilder root = canvas.Child("ReportPanel");
    root.At({1, 0.5f}, {0, 10}, {560, 800}).Pivot({0, 0.5f})
        .Image(SpriteFactory::RoundedRect(64, 64, 16), Color{0.93f, 0.91f, 0.85f, 1})
        .Sliced();
    auto& panel = root.Add<ReportPanel>();
    panel.fieldUI = InspectionTemplates::ReportRow();
    Label(root, "Title", Text("ins_report_title"), {0.5f, 1}, {0, -40}, {500, 60}, 36);
    UiBuilder holder = root.Child("FieldsHolder");
    holder.Stretch(20, 20, 20, 80);
    auto& layout = holder.Add<MyLayout>();
    layout.layoutDirection = LayoutDirection::Vertical;
    layout.horizontalAligment = MyLayout::HorizontalAligment::Center;
    layout.verticalAligment = MyLayout::VerticalAligment::Top;
    layout.spacing = {0, 4};
    layout.autoRefresh = true;
    panel.fieldsHolder = &holder.object();
    panel.cargoLabel = &Label(holder, "CargoLabel", Text("ins_report_cargo"), {0.5f, 0.5f}, {0, 0}, {500, 44}, 28,
                              TextAnchor::MiddleLeft, Faint);

    Ref<ReportPanel> self = &panel;
    auto toggle = [self] {
        if (self) self->TogglePanel();
    };
    UiBuilder show = ScreenStyle::Button(root, "ReportShowButton", "ins_report_show", {0, 1}, {-12, -30}, {170, 84});
    show.Pivot({1, 1});  // left of the panel, inside the window while it is hidden
    show.Get<engine::UI::Button>().AddListener(toggle);
    panel.showButton = &show.object();
    UiBuilder hide = ScreenStyle::Button(root, "ReportHideButton", "ins_report_hide", {0, 1}, {-12, -30}, {170, 84});
    hide.Pivot({1, 1});  // left of the panel, inside the window while it is hidden
    hide.Get<engine::UI::Button>().AddListener(toggle);
    panel.hideButton = &hide.object();
    return panel;
}

void ChoosingPanel(const UiBuilder& canvas, InspectionMainView& view) {
    UiBuilder root = canvas.Child("ChoosingPanel");
    root.Stretch();
    root.Child("Dim").Stretch().Image(SpriteFactory::Solid(), Color{0, 0, 0, 0.55f});
    UiBuilder panel = ScreenStyle::Panel(root, "Panel", {900, 560});
    Label(panel, "Title", Text("ins_decision_title"), {0.5f, 1}, {0, -60}, {820, 70}, 44);
    view.prisonStateText = &Label(panel, "PrisonState", "", {0.5f, 1}, {0, -130}, {820, 50}, 30,
                                  TextAnchor::MiddleCenter, Faint);
    Ref<InspectionMainView> self = &view;
    Button(panel, "LetInButton", "ins_letIn", {0.5f, 0.5f}, {-280, -20}, {250, 110}, [self] {
        if (self) self->Finish_LetIn();
    });
    Button(panel, "TurnBackButton", "ins_turnBack", {0.5f, 0.5f}, {0, -20}, {250, 110}, [self] {
        if (self) self->Finish_TurnBack();
    });
    view.arrestButton = &Button(panel, "ArrestButton", "ins_arrest", {0.5f, 0.5f}, {280, -20}, {250, 110}, [self] {
        if (self) self->Finish_Arrest();
    });
    Button(panel, "CancelDecisionButton", "ins_cancel", {0.5f, 0}, {0, 70}, {300, 84}, [self] {
        if (self) self->CloseChoosingPanel();
    });
    view.choosingSubview = &root.object();
}

void TabBar(const UiBuilder& canvas, InspectionMainView& view, DocumentsView& documents) {
    // The documents button hides while its tab is open.
    UiBuilder bar = canvas.Child("TabBar");
    bar.Anchors({0, 1}, {1, 1}).Pivot({0.5f, 1}).Size(0, 120).Image(SpriteFactory::Solid(), Bar);
    Ref<InspectionMainView> self = &view;
    Button(bar, "InspectionBackButton", "ins_back", {0, 0.5f}, {130, 0}, {220, 90}, [self] {
        if (self) self->CloseView(false);
    });
    documents.docsButton = &Button(bar, "DocumentsTabButton", "ins_tab_documents", {0.5f, 0.5f}, {-340, 0}, {300, 90},
                                   [self] {
                                       if (self) self->ShowDocuments();
                                   });
    Button(bar, "VehicleTabButton", "ins_tab_vehicle", {0.5f, 0.5f}, {0, 0}, {300, 90}, [self] {
        if (self) self->ShowCarView();
    });
    view.cargoButton = &Button(bar, "CargoTabButton", "ins_tab_cargo", {0.5f, 0.5f}, {340, 0}, {300, 90}, [self] {
        if (self) self->ShowCargoView();
    });
    Button(bar, "JournalButton", "ins_journal", {1, 0.5f}, {-130, 0}, {220, 90}, [self] {
        if (self) self->ShowJournalView();
    });
}

// One tool of the tools row: its icon, durability bar and broken mark.
engine::Template ToolButton() {
    return engine::Template("ToolButton", [](SceneObject* parent) -> SceneObject& {
        UiBuilder button(SceneObject::Create<engine::UI::RectTransform>("ToolButton", parent));
        button.Size(110, 110).Image(SpriteFactory::RoundedRect(48, 48, 12), Color{0.25f, 0.45f, 0.7f, 1}).Sliced().Button();
        auto& tool = button.Add<EquipmentItem_UI>();
        UiBuilder icon = button.Child("Icon");
        icon.Stretch(18, 26, 18, 10).Image(SpriteFactory::Triangle(64), Color::White(), false);
        tool.icon = &icon.Get<engine::UI::Image>();
        UiBuilder bar = button.Child("Durability");
        bar.At({0.5f, 0}, {0, 12}, {90, 12}).Image(SpriteFactory::Solid(), Good, false)
            .Filled(engine::UI::FillMethod::Horizontal, 1.0f);
        tool.durability = &bar.Get<engine::UI::Image>();
        tool.goodDurabilityColor = Good;
        tool.mediumDurabilityColor = Color{0.95f, 0.78f, 0.2f, 1};
        tool.badDurabilityColor = Bad;
        UiBuilder broken = button.Child("Broken");
        broken.Stretch(20, 20, 20, 20).Image(SpriteFactory::Cross(64), Bad, false).Active(false);
        tool.brokenIndicator = &broken.object();
        return button.object();
    });
}

// The row of tools over a revealed placement; the searcher moves it above the marker.
void ToolsPanel(const UiBuilder& canvas, ContrabandSearcher& searcher) {
    UiBuilder holder = canvas.Child("ToolsPanelHolder");
    holder.Stretch();
    UiBuilder panel = holder.Child("ToolsPanel");
    panel.Size(380, 140).Pivot({0.5f, 0});
    panel.Image(SpriteFactory::RoundedRect(48, 48, 14), Bar).Sliced();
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

// The offer to take found contraband to the warehouse.
void CollectPanel(const UiBuilder& canvas, ContrabandSearcher& searcher) {
    UiBuilder panel = canvas.Child("CollectPanel");
    panel.At({0.5f, 0}, {0, 330}, {640, 180}).Image(SpriteFactory::RoundedRect(48, 48, 14), Bar).Sliced();
    UiBuilder icon = panel.Child("ContrabandIcon");
    icon.At({0, 0.5f}, {70, 20}, {90, 90}).Image(SpriteFactory::Circle(64), Color{0.9f, 0.85f, 0.2f, 1}, false);
    searcher.contrabandIcon = &icon.Get<engine::UI::Image>();
    searcher.contrabandText = &Label(panel, "ContrabandName", "", {0.5f, 1}, {40, -40}, {460, 50}, 32,
                                     TextAnchor::MiddleLeft, Color::White());
    searcher.storageStateText = &Label(panel, "StorageState", "", {1, 1}, {-70, -40}, {120, 50}, 28,
                                       TextAnchor::MiddleRight, Color::White());
    Ref<ContrabandSearcher> self = &searcher;
    Button(panel, "CollectButton", "search_collect", {0.5f, 0}, {0, 55}, {380, 80}, [self] {
        if (self) self->CollectContraband();
    });
    searcher.collectPanel = &panel.object();
}

// The search of the vehicle and cargo tabs, with its markers above the tabs.
ContrabandSearcher& Searcher(const UiBuilder& canvas) {
    UiBuilder holder = canvas.Child("ContrabandIndicators");
    holder.Stretch();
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
    return searcher;
}

// Each search tab runs the screen's searcher; the vehicle tab hides the energy bar.
void WireSearchTabs(InspectionMainView& view, EnergyBar& energy) {
    // The casts pick out the real search tabs. When InspectionScreen was given no builder for a
    // tab, that tab is a plain SubView, the cast gives null and nothing is wired. It has to run
    // after view.searcher and both tabs are set, because it copies the searcher pointer as it is
    // at that moment.
    if (auto* search = dynamic_cast<InspectionSearchView*>(view.searchView.get())) {
        search->searcher = view.searcher;
        search->energyBar = &energy;
    }
    if (auto* cargo = dynamic_cast<InspectionCargoView*>(view.cargoView.get())) cargo->searcher = view.searcher;
}

// --- Document panels ---------------------------------------------------------------------------

bool Has(const DocumentDefinition& definition, Type type) {
    for (const auto& field : definition.fields)
        if (field.type == type) return true;
    return false;
}

// Tags the object with the field type it shows. The caller must then set the target that suits the
// type: text, image, rawImage or the cargo template and prefab.
DocumentFieldUI& Widget(const UiBuilder& object, Type type) {
    auto& widget = object.Add<DocumentFieldUI>();
    widget.type = type;
    return widget;
}

void TextField(const UiBuilder& panel, Type type, float x, float y, float width) {
    const std::string name = DocumentFieldTypeNames::Name(type);
    UiBuilder row = panel.Child(name);
    // At() puts the pivot on the anchor, so each rect is placed by the edge it hangs from.
    row.At({0, 1}, {x, y}, {width, 42});
    Label(row, "Caption", Text("Ins_" + name), {0, 0.5f}, {0, 0}, {width * 0.4f, 42}, 20,
          TextAnchor::MiddleLeft, Faint);
    UiBuilder value = row.Child("Value");
    value.At({1, 0.5f}, {0, 0}, {width * 0.6f, 42}).Text("", 26, TextAnchor::MiddleLeft, Ink);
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
        area.Stretch(0, 0, 0, 120);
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
        view.initResultView = InitResultView;
        view.reportPanel = &ReportPart(canvas);
        energy->reportPanel = view.reportPanel;

        Ref<InspectionMainView> self = &view;
        Button(canvas, "DecideButton", "ins_decide", {1, 0}, {-190, 70}, {320, 110}, [self] {
            if (self) self->ShowChoosingPanel();
        });
        TabBar(canvas, view, *view.documentsView);
        ChoosingPanel(canvas, view);
        return canvas.object();
    });
}

engine::Template InspectionTemplates::ReportRow() {
    return engine::Template("ReportRow", [](SceneObject* parent) -> SceneObject& {
        UiBuilder row(SceneObject::Create<engine::UI::RectTransform>("ReportRow", parent));
        row.At({0.5f, 0.5f}, {0, 0}, {500, 50}).Image(Tinted("row_odd", Color{1, 1, 1, 0.9f}));
        auto& field = row.Add<ReportPanelField>();
        field.bg = &row.Get<engine::UI::Image>();
        field.oddBg = Tinted("row_odd", Color{1, 1, 1, 0.9f});
        field.evenBg = Tinted("row_even", Color{0.86f, 0.88f, 0.92f, 0.9f});
        field.sfx = SFXLibrary::Shared();
        UiBuilder on = row.Child("OnState");
        on.At({0, 0.5f}, {4, 0}, {8, 50}).Image(SpriteFactory::Solid(), Good, false);
        field.onStateImage = &on.object();
        UiBuilder off = row.Child("OffState");
        off.At({0, 0.5f}, {4, 0}, {8, 50}).Image(SpriteFactory::Solid(), Bad, false).Active(false);
        field.offStateImage = &off.object();
        field.indexText = &Label(row, "Index", "", {0, 0.5f}, {40, 0}, {50, 50}, 26, TextAnchor::MiddleCenter, Faint);
        field.labelText = &Label(row, "Label", "", {0, 0.5f}, {230, 0}, {320, 50}, 26, TextAnchor::MiddleLeft);
        UiBuilder mark = row.Child("Toggle");
        mark.At({1, 0.5f}, {-40, 0}, {46, 46}).Image(SpriteFactory::CheckMark(64), Ink);
        auto& toggle = mark.Add<TwoImageToggle>();
        toggle.image = &mark.Get<engine::UI::Image>();
        toggle.onSprite = SpriteFactory::CheckMark(64);
        toggle.offSprite = SpriteFactory::Cross(64);
        toggle.isOn = true;
        field.toggle = &toggle;
        return row.object();
    });
}

engine::Template InspectionTemplates::AutoCheckResult() {
    return engine::Template("AutoCheckResultView", [](SceneObject* parent) -> SceneObject& {
        UiBuilder canvas = ScreenStyle::ViewCanvas("AutoCheckResultView", 20, parent);
        auto& view = canvas.Add<AutoCheckResultView>();
        view.keepPreviousView = true;
        view.viewName = "AutoCheckResult";
        UiBuilder panel = Popup(canvas, {700, 460});
        Label(panel, "Title", Text("ins_autocheck_done"), {0.5f, 1}, {0, -70}, {640, 70}, 42);
        panel.Child("Check").At({0.5f, 0.5f}, {-150, 20}, {90, 90}).Image(SpriteFactory::CheckMark(96), Good, false);
        Label(panel, "Spent", Text("ins_autocheck_spent"), {0.5f, 0.5f}, {40, 40}, {300, 50}, 30);
        view.costText = &Label(panel, "Cost", "", {0.5f, 0.5f}, {40, -10}, {300, 50}, 40);
        Ref<AutoCheckResultView> self = &view;
        Button(panel, "AutoCheckCloseButton", "ins_ok", {0.5f, 0}, {0, 70}, {300, 90}, [self] {
            if (self) self->CloseView(false);
        });
        return canvas.object();
    });
}

engine::Template InspectionTemplates::EnergyReplenish() {
    return engine::Template("EnergyReplenishView", [](SceneObject* parent) -> SceneObject& {
        UiBuilder canvas = ScreenStyle::ViewCanvas("EnergyReplenishView", 20, parent);
        auto& view = canvas.Add<EnergyReplenishView>();
        view.keepPreviousView = true;
        view.viewName = "EnergyReplenish";
        UiBuilder panel = Popup(canvas, {900, 620});
        Label(panel, "Title", Text("ins_energy_refill_title"), {0.5f, 1}, {0, -60}, {820, 70}, 44);
        view.currentEnergyText = &Label(panel, "Current", "", {0.5f, 1}, {0, -135}, {820, 60}, 40);
        Label(panel, "FullIn", Text("ins_energy_full_in"), {0.5f, 1}, {-110, -200}, {300, 50}, 28,
              TextAnchor::MiddleRight, Faint);
        view.timerText = &Label(panel, "Timer", "", {0.5f, 1}, {110, -200}, {300, 50}, 28, TextAnchor::MiddleLeft, Faint);

        Ref<EnergyReplenishView> self = &view;
        auto& free = Button(panel, "ReplenishAdButton", "ins_energy_free", {0.5f, 0.5f}, {-200, -70}, {340, 150}, [self] {
            if (self) self->ReplenishWithAd();
        });
        view.adEnergyText = &Label(UiBuilder(free.sceneObject()), "Amount", "", {0.5f, 0}, {0, 26}, {300, 40}, 30,
                                   TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
        auto& premium = Button(panel, "ReplenishPremiumButton", "ins_energy_premium", {0.5f, 0.5f}, {200, -70},
                               {340, 150}, [self] {
                                   if (self) self->ReplenishWithPremium();
                               });
        UiBuilder premiumObject(premium.sceneObject());
        view.premiumEnergyText = &Label(premiumObject, "Amount", "", {0.5f, 0}, {-70, 26}, {140, 40}, 30,
                                        TextAnchor::MiddleCenter, Color{1, 0.85f, 0.3f, 1});
        view.premiumCostText = &Label(premiumObject, "Cost", "", {0.5f, 0}, {70, 26}, {140, 40}, 30,
                                      TextAnchor::MiddleCenter, Color{0.6f, 0.9f, 1, 1});
        Button(panel, "EnergyReplenishCloseButton", "ins_close", {0.5f, 0}, {0, 65}, {300, 84}, [self] {
            if (self) self->CloseView(false);
        });
        return canvas.object();
    });
}

engine::Template InspectionTemplates::CargoRow() {
    return engine::Template("CargoRow", [](SceneObject* parent) -> SceneObject& {
        UiBuilder row(SceneObject::Create<engine::UI::RectTransform>("CargoRow", parent));
        row.At({0.5f, 0.5f}, {0, 0}, {420, 40});
        auto& field = row.Add<CargoFieldUI>();
        field.list = Asset<CargoTypesList>("CargoTypesList");
        UiBuilder icon = row.Child("Icon");
        icon.At({0, 0.5f}, {20, 0}, {36, 36}).Image(nullptr, Color::White(), false);
        field.icon = &icon.Get<engine::UI::Image>();
        field.label = &Label(row, "Label", "", {0, 0.5f}, {200, 0}, {300, 40}, 24, TextAnchor::MiddleLeft);
        field.amount = &Label(row, "Amount", "", {1, 0.5f}, {-40, 0}, {80, 40}, 26, TextAnchor::MiddleRight);
        return row.object();
    });
}

engine::Template InspectionTemplates::DocumentPanel(const DocumentDefinition& definition) {
    const DocumentDefinition def = definition;
    return engine::Template(definition.uiPanelPrefab, [def](SceneObject* parent) -> SceneObject& {
        UiBuilder panel(SceneObject::Create<engine::UI::RectTransform>(def.uiPanelPrefab, parent));
        panel.At({0.5f, 0.5f}, {0, 0}, {PanelWidth, PanelHeight});
        panel.Add<::DocumentPanel>();
        UiBuilder background = panel.Child("Background");
        background.Stretch().Image(DocumentSprites::Get(def.background.realBackground)).Sliced();
        if (Has(def, Type::DocumentColor)) Widget(background, Type::DocumentColor).image = &background.Get<engine::UI::Image>();
        Label(panel, "Title", Text("doc_title_" + def.uiPanelPrefab), {0.5f, 1}, {0, -36}, {PanelWidth - 40, 50}, 32);

        float x = 30;
        if (Has(def, Type::Photo)) {
            UiBuilder photo = panel.Child("Photo");
            photo.At({0, 1}, {30, -80}, {160, 200}).RawImage(nullptr, Color{0.75f, 0.75f, 0.78f, 1});
            Widget(photo, Type::Photo).rawImage = &photo.Get<engine::UI::RawImage>();
            x = 210;
        }
        float y = -90;
        for (const auto& field : def.fields) {
            if (field.type == Type::Photo || field.type == Type::DocumentColor || field.type == Type::Stamp ||
                field.type == Type::CargoList)
                continue;
            TextField(panel, field.type, x, y, PanelWidth - x - 30);
            y -= 44;
        }
        if (Has(def, Type::CargoList)) {
            const float height = PanelHeight + y - 20;
            UiBuilder list = panel.Child("CargoList");
            list.At({0.5f, 0}, {0, 20}, {PanelWidth - 60, height});
            auto& layout = list.Add<MyLayout>();
            layout.layoutDirection = LayoutDirection::Vertical;
            layout.horizontalAligment = MyLayout::HorizontalAligment::Center;
            layout.verticalAligment = MyLayout::VerticalAligment::Top;
            layout.autoRefresh = true;
            auto& widget = Widget(list, Type::CargoList);
            widget.cargoFieldTemplate = CargoRow();
            widget.cargoFieldPrefab = engine::Instantiate(widget.cargoFieldTemplate, &list.object()).GetComponent<CargoFieldUI>();
        }
        if (Has(def, Type::Stamp)) {
            UiBuilder stamp = panel.Child("Stamp");
            stamp.At({1, 0}, {-90, 90}, {130, 130}).Image(nullptr, Color::White(), false);
            Widget(stamp, Type::Stamp).image = &stamp.Get<engine::UI::Image>();
        }
        return panel.object();
    });
}

// Maps uiPanelPrefab to the template for that sheet. Nothing is instantiated here; each template
// just keeps its own copy of the definition.
std::map<std::string, engine::Template> InspectionTemplates::DocumentPanels(const DocumentsList& documents) {
    std::map<std::string, engine::Template> panels;
    for (const auto& document : documents.documents)
        if (auto def = document.Lock(); def && !def->uiPanelPrefab.empty()) panels.emplace(def->uiPanelPrefab, DocumentPanel(*def));
    return panels;
}
