/*
 * Builds the three screens of the base in code: the base screen with its building buttons, the
 * building popup and the tool popup. Each builder creates a canvas, adds the view component, lays
 * out the widgets and stores in the view's fields those it must reach later, while Bind ties the
 * buttons to the view's methods. The view therefore has to be added before its buttons. Screens
 * lead to one another through templates: a building's button holds the building screen, and the
 * base view holds the tool screen.
 */
#include "game/Scenes/BaseTemplates.h"

#include <functional>
#include <string>

#include "game/Audio/SFXLibrary.h"
#include "game/Buildings/BuildingButton.h"
#include "game/Buildings/BuildingView.h"
#include "game/Buildings/BuildingsList.h"
#include "game/Buildings/InfrastructureView.h"
#include "game/Equipment/ItemView.h"
#include "game/Scenes/Bind.h"
#include "game/Scenes/ScreenStyle.h"
#include "game/UI/Controls/LayoutOverlap.h"
#include "game/UI/LocalizedTMP.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Button.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

constexpr float DotSize = 44;

// For texts that change while the game runs: it has no text key, and the reference it returns is
// what the callers store in their view. Fixed texts go through Caption instead.
engine::UI::Text& Value(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                        glm::vec2 size, int fontSize, TextAnchor align = TextAnchor::MiddleLeft,
                        Color color = Palette::Ink) {
    return ScreenStyle::TextAt(parent, name, "", anchor, position, size, fontSize, align, color);
}

// A fixed text in the current language.
void Caption(const UiBuilder& parent, const std::string& name, const std::string& key, glm::vec2 anchor,
             glm::vec2 position, glm::vec2 size, int fontSize, TextAnchor align = TextAnchor::MiddleLeft,
             Color color = Palette::Ink) {
    // The key is given to the text itself and also to a LocalizedTMP on the same object, which
    // Value leaves out.
    ScreenStyle::TextAt(parent, name, key, anchor, position, size, fontSize, align, color)
        .sceneObject()
        .AddComponent<LocalizedTMP>()
        .stringID = key;
}

// Returns the button component, not the builder, so a caller can keep it in a view field or go on
// to its scene object.
engine::UI::Button& Action(const UiBuilder& parent, const std::string& name, const std::string& key,
                           glm::vec2 anchor, glm::vec2 position, glm::vec2 size, std::function<void()> action) {
    return ScreenStyle::Button(parent, name, key, anchor, position, size, std::move(action)).Get<engine::UI::Button>();
}

// A coin (money) or a gem-blue disc (premium) before a price.
void PriceIcon(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position, Color tint) {
    parent.Child(name).At(anchor, position, {48, 48}).Image(SpriteFactory::Circle(64), tint, false);
}

// A track with its fill; returns the fill.
engine::UI::Image& Bar(const UiBuilder& parent, const std::string& name, glm::vec2 anchor, glm::vec2 position,
                       glm::vec2 size, Color fill, UiBuilder* trackOut = nullptr) {
    UiBuilder track = parent.Child(name);
    track.At(anchor, position, size).Image(SpriteFactory::Solid(), Palette::Track, false);
    UiBuilder filled = track.Child("Fill");
    // The fill covers the whole track and is shown by its filled share, which starts at 0. A view
    // changes that share and never the size.
    filled.Stretch().Image(SpriteFactory::Solid(), fill, false).Filled(engine::UI::FillMethod::Horizontal, 0);
    // Only the level track asks for this, because it puts its dots on the track as well.
    if (trackOut) *trackOut = track;
    return filled.Get<engine::UI::Image>();
}

// The finish-now button: its label on the left, the premium price on the right.
engine::UI::Button& FinishNowButton(const UiBuilder& parent, const std::string& name, glm::vec2 anchor,
                                    glm::vec2 position, glm::vec2 size, std::function<void()> action,
                                    engine::Ref<engine::UI::Text>& price) {
    UiBuilder button = ScreenStyle::Button(parent, name, "bld_finishNow", anchor, position, size, std::move(action));
    // This relies on ScreenStyle::Button making the label its first child. The label is then
    // narrowed, leaving 220 free for the icon and the price; another child placed first would be
    // stretched in its stead.
    UiBuilder label(*button.object().GetChild(0));
    label.Stretch(20, 0, 220, 0);
    PriceIcon(button, "PremiumIcon", {1, 0.5f}, {-150, 0}, Palette::Premium);
    // The price goes straight into the caller's view field, since the return value is already
    // taken by the button.
    price = &Value(button, "Price", {1, 0.5f}, {-20, 0}, {120, 80}, 40, TextAnchor::MiddleLeft, Color::White());
    return button.Get<engine::UI::Button>();
}

engine::UI::Button& ArrowButton(const UiBuilder& canvas, const std::string& name, float anchorX, float x, float angle,
                                std::function<void()> clicked) {
    UiBuilder button = canvas.Child(name);
    // The offset is counted from the chosen screen edge, so it must point inwards: positive x for
    // anchor 0, negative x for anchor 1.
    button.At({anchorX, 0.5f}, {x, 0}, {140, 140}).Image(SpriteFactory::Circle(128), Palette::Button)
        .Button(std::move(clicked));
    UiBuilder arrow = button.Child("Arrow");
    arrow.Stretch(36, 36, 36, 36).Image(SpriteFactory::Triangle(64), Color::White(), false);
    // One triangle picture serves both directions: the next button leaves it at 0 degrees and the
    // previous button turns it by 180.
    arrow.rect().SetLocalEulerAngles({0, 0, angle});
    return button.Get<engine::UI::Button>();
}

// Takes the common base class, so the building and tool popups can share it.
void CloseButton(const UiBuilder& panel, const std::string& name, BaseView& view) {
    Action(panel, name, "settings_close", {1, 1}, {-30, -30}, {260, 90}, Bind(view, &BaseView::CloseView, false));
}

// --- The base screen ---------------------------------------------------------------------------

// The building's button: its name over its level.
void BuildingEntry(const UiBuilder& group, const std::shared_ptr<BuildingDefinition>& def) {
    UiBuilder button = group.Child("BuildingButton_" + def->name);
    button.At({0.5f, 0}, {0, 40}, {640, 170}).Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::Button).Sliced();
    // The component comes first because the click handler on the next line is bound to it.
    auto& entry = button.Add<BuildingButton>();
    button.Button(Bind(entry, &BuildingButton::ShowBulidingView));
    entry.buildingDef = def;
    // The button carries a template of the building screen, not a built screen; the definition
    // above tells it which building it stands for.
    entry.buildingView = BaseTemplates::BuildingScreen();
    entry.sfx = SFXLibrary::Shared();
    entry.nameText = &Value(button, "Name", {0.5f, 1}, {0, -14}, {600, 80}, 50, TextAnchor::MiddleCenter, Color::White());
    // Caption and number read as one line: the caption ends 50 right of the centre and is aligned
    // right, the number starts at 62 and is aligned left.
    Caption(button, "LevelCaption", "cmn_level", {0.5f, 0}, {-70, 14}, {240, 60}, 36, TextAnchor::MiddleRight,
            Palette::Gold);
    entry.levelText = &Value(button, "Level", {0.5f, 0}, {112, 14}, {100, 60}, 40, TextAnchor::MiddleLeft, Palette::Gold);
}

SceneObject& BuildInfrastructure(SceneObject* parent, const std::shared_ptr<const BuildingsList>& buildings) {
    // Sorting order 10 keeps this screen below the building and tool popups, which use 20.
    UiBuilder canvas = ScreenStyle::ViewCanvas("InfrastructureView", 10, parent);
    auto& view = canvas.Add<InfrastructureView>();
    view.viewName = "Base";
    view.itemsViewPrefab = BaseTemplates::ItemScreen();

    UiBuilder groups = canvas.Child("ButtonGroups");
    groups.Stretch();
    view.buttons = &groups.object();
    // Without a list the loop makes no groups and the rest of the screen is still built. Null
    // entries are left out, as BaseScene does with its cameras, so the k-th group belongs to the
    // k-th camera.
    for (int i = 0; buildings && i < buildings->Count(); ++i) {
        auto def = (*buildings)[i];
        if (!def) continue;
        UiBuilder group = groups.Child("Group_" + def->name);
        // Each group fills the whole screen, so the groups lie on top of each other with their
        // buttons in the same place.
        group.Stretch();
        BuildingEntry(group, def);
        // The warehouse and the prison lead on to their store.
        if (def->bonusType == BuildingBonusType::StorageSlot)
            view.warehouseEntry = &Action(group, "WarehouseButton", "base_warehouse", {0.5f, 0}, {560, 70}, {380, 110},
                                          Bind(view, &InfrastructureView::ShowWarehouseView)).sceneObject();
        // Each entry is set only if the list has a building of that kind; with two of a kind the
        // later button is the one kept. The button is 380 wide around x = 560, so it starts at
        // 370, 50 clear of the building button, which ends at 320.
        if (def->bonusType == BuildingBonusType::PrisonSlot)
            view.prisonEntry = &Action(group, "PrisonButton", "base_prison", {0.5f, 0}, {560, 70}, {380, 110},
                                       Bind(view, &InfrastructureView::ShowPrisonView)).sceneObject();
    }

    Action(canvas, "BaseBackButton", "base_back", {0, 1}, {20, -20}, {280, 96}, Bind(view, &BaseView::CloseView, false));
    UiBuilder title = canvas.Child("TitleBacking");
    title.At({0.5f, 1}, {0, -20}, {560, 96}).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Backing).Sliced();
    Caption(title, "Title", "base_title", {0.5f, 0.5f}, {0, 0}, {520, 90}, 52, TextAnchor::MiddleCenter, Color::White());
    view.itemsEntry = &Action(canvas, "ToolsButton", "base_tools", {1, 1}, {-20, -20}, {300, 96},
                              Bind(view, &InfrastructureView::ShowItemsView)).sceneObject();
    ArrowButton(canvas, "PrevCameraButton", 0, 100, 180, Bind(view, &InfrastructureView::PrevCamera));
    ArrowButton(canvas, "NextCameraButton", 1, -100, 0, Bind(view, &InfrastructureView::NextCamera));
    return canvas.object();
}

// --- The building screen -----------------------------------------------------------------------

void LevelTrack(const UiBuilder& panel, BuildingView& view) {
    // The builder needs some object to start with, so it takes the panel; Bar then replaces it
    // with the track. Only after that call may the dots be attached to it.
    UiBuilder track(panel.object());
    view.levelSlider = &Bar(panel, "LevelTrack", {0, 1}, {560, -250}, {860, 20}, Palette::Gold, &track);
    UiBuilder holder = track.Child("Dots");
    holder.Stretch();
    holder.Add<LayoutOverlap>();  // the dots sit on the track
    view.dotsHolder = &holder.rect();
    // The view gets a recipe for one dot, not finished dots, along with the holder to put them in
    // and the filled and ring pictures below.
    view.dot = engine::Template("LevelDot", [](SceneObject* parent) -> SceneObject& {
        UiBuilder dot(SceneObject::Create<engine::UI::RectTransform>("LevelDot", parent));
        // The pivot is set after At to centre the dot on its point, so that half of it lies on
        // each side.
        dot.At({0, 0.5f}, {0, 0}, {DotSize, DotSize}).Pivot({0.5f, 0.5f}).Image(SpriteFactory::Circle(64), Palette::Gold, false);
        return dot.object();
    });
    view.goldDot = SpriteFactory::Circle(64);
    view.notGoldDot = SpriteFactory::Ring(64, 10);
}

// Shows what the next level costs and how long it takes. It fills the offer area, which it shares
// with the progress and top-level panels, so only one of the three should be active at a time.
void UpgradeOffer(const UiBuilder& area, BuildingView& view) {
    UiBuilder offer = area.Child("UpgradePanel");
    offer.Stretch();
    view.upgradePanel = &offer.object();
    Caption(offer, "PriceCaption", "cmn_price", {0, 1}, {20, -20}, {240, 60}, 40);
    // Caption, icon and price share a line: the caption runs from 20 to 260, the icon from 270 to
    // 318, and the price starts at 330.
    PriceIcon(offer, "MoneyIcon", {0, 1}, {270, -26}, Palette::Gold);
    view.costText = &Value(offer, "Cost", {0, 1}, {330, -20}, {260, 60}, 44);
    Caption(offer, "TimeCaption", "cmn_time", {0, 1}, {20, -90}, {240, 60}, 40);
    view.timeText = &Value(offer, "Time", {0, 1}, {270, -90}, {320, 60}, 44);
    view.upgradeButton = &Action(offer, "UpgradeButton", "bld_upgrade", {1, 1}, {-20, -20}, {520, 120},
                                 Bind(view, &BuildingView::Upgrade));
    view.upgradeRequirementText = &Value(offer, "Requirement", {0, 0}, {20, 10}, {1340, 110}, 34,
                                         TextAnchor::MiddleLeft, Palette::Bad);
}

// The running upgrade's counterpart of UpgradeOffer, in the same area: a bar, the time left and
// two ways to shorten the wait. The buttons are anchored to opposite corners; at 640 each in an
// area 1380 wide they leave 60 between them.
void UpgradeProgress(const UiBuilder& area, BuildingView& view) {
    UiBuilder running = area.Child("InProgressPanel");
    running.Stretch();
    view.inProgressPanel = &running.object();
    view.progressSlider = &Bar(running, "Progress", {0.5f, 1}, {0, -20}, {1340, 40}, Palette::Good);
    Caption(running, "TimeLeftCaption", "cmn_timeLeft", {0, 1}, {20, -80}, {420, 70}, 40);
    view.progressText = &Value(running, "TimeLeft", {0, 1}, {450, -80}, {400, 70}, 44);
    view.spedUpButton = &Action(running, "SpeedUpButton", "bld_speedUp", {0, 0}, {20, 20}, {640, 110},
                                Bind(view, &BuildingView::SpeedUp));
    FinishNowButton(running, "FinishNowButton", {1, 0}, {-20, 20}, {640, 110}, Bind(view, &BuildingView::FinishNow),
                    view.instantUpgradeCostText);
}

// Puts the building popup together: picture and texts at the top, then the level track, then the
// offer area with its three panels. The helpers fill in the view's fields, so they need the view
// that is added here first.
SceneObject& BuildBuildingScreen(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas("BuildingView", 20, parent);
    auto& view = canvas.Add<BuildingView>();
    view.viewName = "Building";
    view.keepPreviousView = true;  // the base stays in view behind the popup
    view.playerLevel = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    view.sfxLib = SFXLibrary::Shared();
    // These two are the colours the view can switch its texts between; despite its name,
    // whiteColor holds the dark ink.
    view.redColor = Palette::Bad;
    view.whiteColor = Palette::Ink;  // prices are written on paper

    UiBuilder panel = ScreenStyle::Popup(canvas, {1500, 960});
    view.nameLabel = &Value(panel, "Name", {0, 1}, {60, -30}, {1000, 90}, 60);
    CloseButton(panel, "BuildingCloseButton", view);
    UiBuilder picture = panel.Child("Picture");
    picture.At({0, 1}, {60, -150}, {420, 420}).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Bar).Sliced();
    UiBuilder image = picture.Child("Image");
    image.Stretch(20, 20, 20, 20).Image(SpriteFactory::Solid(), Color::White(), false);
    view.buildingImage = &image.Get<engine::UI::Image>();

    Caption(panel, "LevelCaption", "cmn_level", {0, 1}, {540, -150}, {260, 70}, 44);
    view.levelText = &Value(panel, "Level", {0, 1}, {810, -150}, {160, 70}, 52);
    LevelTrack(panel, view);
    view.effectText = &Value(panel, "Effect", {0, 1}, {540, -310}, {900, 80}, 42);
    view.descriptionText = &Value(panel, "Description", {0, 1}, {540, -400}, {900, 160}, 36, TextAnchor::UpperLeft,
                                  Palette::Faint);

    UiBuilder area = panel.Child("OfferArea");
    // The shared frame of the three panels below: each stretches over it, so moving or resizing
    // the frame moves them together.
    area.At({0.5f, 0}, {0, 40}, {1380, 320});
    UpgradeOffer(area, view);
    UpgradeProgress(area, view);
    UiBuilder top = area.Child("LvlMaxPanel");
    top.Stretch();
    view.lvlMaxPanel = &top.object();
    Caption(top, "MaxLevel", "bld_maxLevel", {0.5f, 0.5f}, {0, 0}, {1200, 100}, 52, TextAnchor::MiddleCenter, Palette::Good);
    // All three panels are created active. Hiding two leaves the upgrade offer as the starting
    // state; this must come after UpgradeProgress, which sets inProgressPanel.
    view.inProgressPanel->SetActive(false);
    view.lvlMaxPanel->SetActive(false);
    return canvas.object();
}

// --- The tool screen ---------------------------------------------------------------------------

void ToolUpgrade(const UiBuilder& panel, ItemView& view) {
    // The left half of the popup's lower part: it runs from 40 to 740 in a panel 1500 wide, while
    // the repair side takes 760 to 1460.
    UiBuilder offer = panel.Child("UpgradePanel");
    offer.At({0, 0}, {40, 40}, {700, 400});
    view.upgradePanel = &offer.object();
    Caption(offer, "UpgradeTitle", "tool_upgradeTitle", {0.5f, 1}, {0, -10}, {660, 70}, 46, TextAnchor::MiddleCenter);
    Caption(offer, "PriceCaption", "cmn_price", {0, 1}, {20, -90}, {240, 60}, 40);
    PriceIcon(offer, "MoneyIcon", {0, 1}, {270, -96}, Palette::Gold);
    view.upgradeCostText = &Value(offer, "Cost", {0, 1}, {330, -90}, {340, 60}, 44);
    view.upgradeButton = &Action(offer, "ToolUpgradeButton", "bld_upgrade", {0.5f, 1}, {0, -170}, {520, 110},
                                 Bind(view, &ItemView::Upgrade));
    view.upgradeRequirementText = &Value(offer, "Requirement", {0, 0}, {20, 10}, {660, 100}, 32,
                                         TextAnchor::MiddleCenter, Palette::Bad);
    UiBuilder top = panel.Child("MaxLvlPanel");
    // Same corner, offset and size as the upgrade offer, because it replaces the offer for a tool
    // at its top level. It starts hidden.
    top.At({0, 0}, {40, 40}, {700, 400});
    view.maxLvlPanel = &top.object();
    Caption(top, "MaxLevel", "tool_maxLevel", {0.5f, 0.5f}, {0, 0}, {660, 120}, 46, TextAnchor::MiddleCenter, Palette::Good);
    top.object().SetActive(false);
}

// Builds the repair side in two states that share one rectangle: the offer with price and time,
// and the running repair with bar, time left and buttons. Both panels are stored in the view, so
// it can swap them.
void ToolRepair(const UiBuilder& panel, ItemView& view) {
    UiBuilder offer = panel.Child("RepairPanel");
    offer.At({1, 0}, {-40, 40}, {700, 400});
    view.repairPanel = &offer.object();
    Caption(offer, "RepairTitle", "tool_repairTitle", {0.5f, 1}, {0, -10}, {660, 70}, 46, TextAnchor::MiddleCenter);
    Caption(offer, "PriceCaption", "cmn_price", {0, 1}, {20, -90}, {240, 60}, 40);
    PriceIcon(offer, "MoneyIcon", {0, 1}, {270, -96}, Palette::Gold);
    view.repairCostText = &Value(offer, "Cost", {0, 1}, {330, -90}, {340, 60}, 44);
    Caption(offer, "TimeCaption", "cmn_time", {0, 1}, {20, -160}, {240, 60}, 40);
    view.repairTimeText = &Value(offer, "Time", {0, 1}, {270, -160}, {400, 60}, 44);
    Action(offer, "RepairButton", "tool_repair", {0.5f, 0}, {0, 30}, {520, 110}, Bind(view, &ItemView::StartRepair));

    UiBuilder running = panel.Child("RepairingPanel");
    running.At({1, 0}, {-40, 40}, {700, 400});
    view.repairingPanel = &running.object();
    Caption(running, "RepairingTitle", "tool_repairing", {0.5f, 1}, {0, -10}, {660, 70}, 46, TextAnchor::MiddleCenter);
    view.progressSlider = &Bar(running, "Progress", {0.5f, 1}, {0, -86}, {660, 30}, Palette::Good);
    view.progressText = &Value(running, "TimeLeft", {0.5f, 1}, {0, -122}, {660, 52}, 40, TextAnchor::MiddleCenter);
    // The buttons are stacked from the bottom: finish-now covers 10 to 106 and this one 116 to
    // 212, so a taller button would need a new offset here.
    view.speedUpButton = &Action(running, "RepairSpeedUpButton", "bld_speedUp", {0.5f, 0}, {0, 116}, {640, 96},
                                 Bind(view, &ItemView::SpeedUpRepair));
    FinishNowButton(running, "RepairFinishNowButton", {0.5f, 0}, {0, 10}, {640, 96}, Bind(view, &ItemView::FinishRepairNow),
                    view.instantRepairCostText);
    // The repair offer is the starting state; left active, this panel would cover it.
    running.object().SetActive(false);
}

// Puts the tool popup together. One set of texts, bars and panels serves all three tools, and the
// tabs call the view to choose which tool they show.
SceneObject& BuildItemScreen(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas("ItemView", 20, parent);
    auto& view = canvas.Add<ItemView>();
    view.viewName = "Tools";
    view.levelData = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    view.sfxLib = SFXLibrary::Shared();
    view.redColor = Palette::Bad;
    view.whiteColor = Palette::Ink;

    UiBuilder panel = ScreenStyle::Popup(canvas, {1500, 960});
    // The tabs are 300 wide and 320 apart, starting at 40, 360 and 680. The last ends at 980, well
    // short of the close button, which begins at 1210.
    Action(panel, "KnifeTab", "tool_tab_knife", {0, 1}, {40, -30}, {300, 90}, Bind(view, &ItemView::ShowKnife));
    Action(panel, "AxeTab", "tool_tab_axe", {0, 1}, {360, -30}, {300, 90}, Bind(view, &ItemView::ShowAxe));
    Action(panel, "BluntTab", "tool_tab_blunt", {0, 1}, {680, -30}, {300, 90}, Bind(view, &ItemView::ShowBlunt));
    CloseButton(panel, "ItemCloseButton", view);

    UiBuilder picture = panel.Child("Picture");
    picture.At({0, 1}, {60, -150}, {360, 360}).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Bar).Sliced();
    UiBuilder icon = picture.Child("Icon");
    icon.Stretch(30, 30, 30, 30).Image(SpriteFactory::Triangle(64), Color::White(), false);
    view.icon = &icon.Get<engine::UI::Image>();

    view.nameText = &Value(panel, "Name", {0, 1}, {470, -150}, {960, 80}, 56);
    Caption(panel, "LevelCaption", "cmn_level", {0, 1}, {470, -240}, {300, 64}, 42);
    view.levelText = &Value(panel, "Level", {0, 1}, {780, -240}, {200, 64}, 46);
    Caption(panel, "DamageCaption", "tool_damage", {0, 1}, {470, -320}, {300, 64}, 42);
    view.dmgText = &Value(panel, "Damage", {0, 1}, {780, -320}, {200, 64}, 46);
    Caption(panel, "DurabilityCaption", "tool_durability", {0, 1}, {470, -400}, {300, 64}, 42);
    view.durabilityText = &Value(panel, "Durability", {0, 1}, {780, -400}, {160, 64}, 46);
    // The bar is centred on the number beside it: 414 + 18 and 400 + 32 both give 432 below the
    // panel's top.
    view.durabilitySlider = &Bar(panel, "DurabilityBar", {0, 1}, {960, -414}, {480, 36}, Palette::Good);

    ToolUpgrade(panel, view);
    ToolRepair(panel, view);
    return canvas.object();
}

}  // namespace

engine::Template BaseTemplates::InfrastructureScreen(std::shared_ptr<const BuildingsList> buildings) {
    // The list is captured by value, so the template shares ownership of it and can still build
    // the screen after the scene builder has let its own pointer go.
    return engine::Template("InfrastructureView", [buildings](SceneObject* parent) -> SceneObject& {
        return BuildInfrastructure(parent, buildings);
    });
}

// This screen and the tool screen need no data from the caller, so their builders are passed as
// plain functions; they load the level data themselves when they run.
engine::Template BaseTemplates::BuildingScreen() { return engine::Template("BuildingView", BuildBuildingScreen); }

engine::Template BaseTemplates::ItemScreen() { return engine::Template("ItemView", BuildItemScreen); }
