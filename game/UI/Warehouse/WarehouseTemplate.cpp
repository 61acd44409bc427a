#include "game/UI/Warehouse/WarehouseTemplate.h"

#include <string>

#include "game/Contraband/ContrabandTypesList.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/UI/Icons/GameIcons.h"
#include "game/UI/LocalizedTMP.h"
#include "game/UI/Warehouse/SlotGrid.h"
#include "game/UI/Warehouse/WarehouseSlotUI.h"
#include "game/UI/Warehouse/WarehouseView.h"
#include "engine/Resources/Resources.h"
#include "engine/UI/Button.h"
#include "engine/UI/RectTransform.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;

namespace {

constexpr float SlotSize = 170.0f;

SceneObject& BuildSlot(SceneObject* parent) {
    UiBuilder slot(SceneObject::Create<engine::UI::RectTransform>("WarehouseSlot", parent));
    slot.Size(SlotSize, SlotSize).Image(GameIcons::Get("slot_normal"), Color::White()).Sliced();
    auto& ui = slot.Add<WarehouseSlotUI>();
    ui.contrabands = engine::Resources::Load<ContrabandTypesList>("ContrabandTypesList");
    ui.background = &slot.Get<engine::UI::Image>();
    ui.inmateBGEmpty = GameIcons::Get("inmate_empty");
    ui.inmateBGOccupied = GameIcons::Get("inmate_occupied");
    ui.lockedSprite = GameIcons::Get("slot_locked");
    UiBuilder icon = slot.Child("Icon");
    icon.At({0.5f, 0.5f}, {0, 0}, {64, 64}).Image(nullptr, Color::White());
    icon.object().transform().localScale = {2.0f, 2.0f, 1.0f};  // the pictures are drawn at 64 pixels
    ui.icon = &icon.Get<engine::UI::Image>();
    return slot.object();
}

UiBuilder Area(const UiBuilder& canvas, const std::string& name, float anchorX) {
    UiBuilder area = canvas.Child(name);
    // Centred on the quarter of the screen, so each half holds one area whatever the aspect.
    area.Anchors({anchorX, 0.5f}, {anchorX, 0.5f}).Pivot({0.5f, 0.5f}).Pos(0, -40).Size(860, 900).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Paper).Sliced();
    return area;
}

UiBuilder Header(const UiBuilder& area, const std::string& name, const std::string& key) {
    UiBuilder header = area.Child(name);
    header.At({0.5f, 1}, {0, -20}, {780, 80});
    ScreenStyle::Label(header, "Label", key, 52);
    return header;
}

UiBuilder Grid(const UiBuilder& area, const std::string& name, int columns, int rows) {
    UiBuilder grid = area.Child(name);
    grid.At({0.5f, 1}, {0, -110},
            {columns * WarehouseTemplate::SlotPitch, rows * WarehouseTemplate::SlotPitch});
    auto& layout = grid.Add<SlotGrid>();
    layout.columns = columns;
    layout.cell = {WarehouseTemplate::SlotPitch, WarehouseTemplate::SlotPitch};
    return grid;
}

// A caption on the left of a line, its value on the right.
engine::UI::Text& ValueLine(const UiBuilder& parent, const std::string& name, const std::string& key, float y,
                            const char* iconName) {
    UiBuilder line = parent.Child(name);
    line.At({0.5f, 1}, {0, y}, {760, 64});
    UiBuilder caption = line.Child("Caption");
    caption.At({0, 0.5f}, {20, 0}, {330, 64}).Text(key, 40, engine::TextAnchor::MiddleLeft, Palette::Ink);
    caption.Add<LocalizedTMP>().stringID = key;
    if (iconName) line.Child("Icon").At({1, 0.5f}, {-32, 0}, {56, 56}).Image(GameIcons::Get(iconName), Color::White(), false);
    return ScreenStyle::TextAt(line, "Value", "", {1, 0.5f}, {-90, 0}, {280, 64}, 40, engine::TextAnchor::MiddleRight);
}

void LoadingArea(const UiBuilder& transport, WarehouseView& view) {
    UiBuilder area = transport.Child("TransportStorage");
    area.At({0.5f, 0}, {0, 20}, {800, 340});
    view.transportStorageObj = &area.object();
    view.moneyText = &ValueLine(area, "Value", "WV_Value", -40, "currency_money");
    view.transportDurationText = &ValueLine(area, "Duration", "WV_Duration", -110, nullptr);
    ScreenStyle::Button(area, "LoadAllButton", "WV_LoadAll", {0.5f, 0}, {-270, 20}, {250, 96},
                        Bind(view, &WarehouseView::SwitchToTransport));
    ScreenStyle::Button(area, "UnloadAllButton", "WV_UnloadAll", {0.5f, 0}, {0, 20}, {250, 96},
                        Bind(view, &WarehouseView::SwitchToStorage));
    ScreenStyle::Button(area, "SendTransportButton", "WV_Send", {0.5f, 0}, {270, 20}, {250, 96},
                        Bind(view, &WarehouseView::StartTransport))
        .Get<engine::UI::Image>()
        .color = Palette::Good;
}

void UnderWayArea(const UiBuilder& transport, WarehouseView& view) {
    UiBuilder area = transport.Child("TransportTime");
    area.At({0.5f, 0}, {0, 20}, {800, 340});
    view.transportTimeObj = &area.object();
    UiBuilder caption = area.Child("Caption");
    caption.At({0.5f, 1}, {-170, -20}, {420, 64}).Text("WV_UnderWay", 40, engine::TextAnchor::MiddleLeft, Palette::Ink);
    caption.Add<LocalizedTMP>().stringID = "WV_UnderWay";
    view.transportTimeText = &ScreenStyle::TextAt(area, "TimeLeft", "", {0.5f, 1}, {210, -20}, {340, 64}, 40,
                                                  engine::TextAnchor::MiddleRight);
    UiBuilder track = area.Child("Progress");
    track.At({0.5f, 1}, {0, -90}, {760, 36}).Image(SpriteFactory::Solid(), Palette::Track, false);
    UiBuilder fill = track.Child("Fill");
    fill.Stretch().Image(SpriteFactory::Solid(), Palette::Good, false).Filled(engine::UI::FillMethod::Horizontal, 0.0f);
    view.trasportProgressSlider = &fill.Get<engine::UI::Image>();

    view.speedUpButton = &ScreenStyle::Button(area, "SpeedUpTransportButton", "WV_SpeedUp", {0.5f, 0}, {-200, 20},
                                              {360, 96}, Bind(view, &WarehouseView::SpeedUp))
                              .Get<engine::UI::Button>();
    UiBuilder finish = ScreenStyle::Button(area, "FinishTransportButton", "WV_Finish", {0.5f, 0}, {200, 20}, {360, 96},
                                           Bind(view, &WarehouseView::Finish));
    finish.Get<engine::UI::Image>().color = Palette::Good;
    // The price sits above the button: the premium it costs now.
    UiBuilder price = area.Child("FinishCost");
    price.At({0.5f, 0}, {200, 126}, {360, 56});
    price.Child("Icon").At({0, 0.5f}, {90, 0}, {48, 48}).Image(GameIcons::Get("currency_premium"), Color::White(), false);
    view.transportFinishCost =
        &ScreenStyle::TextAt(price, "Cost", "", {0, 0.5f}, {150, 0}, {200, 56}, 40, engine::TextAnchor::MiddleLeft);
}

SceneObject& BuildView(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas(WarehouseTemplate::Name, 10, parent);
    auto& view = canvas.Add<WarehouseView>();
    view.viewName = "Warehouse";
    view.contrabands = engine::Resources::Load<ContrabandTypesList>("ContrabandTypesList");
    view.slot = WarehouseTemplate::Slot();
    view.warehouseBG = GameIcons::Get("bg_warehouse");
    view.prisonBG = GameIcons::Get("bg_prison");
    view.normalSlotSprite = GameIcons::Get("slot_normal");
    view.selectedSlotSprite = GameIcons::Get("slot_selected");

    UiBuilder background = ScreenStyle::Layer(canvas, "Background", Color::White());
    view.background = &background.Get<engine::UI::Image>();

    UiBuilder store = Area(canvas, "StoreArea", 0.25f);
    view.warehouseLabel = &Header(store, "WarehouseLabel", "WV_Warehouse").object();
    view.prisonLabel = &Header(store, "PrisonLabel", "WV_Prison").object();
    view.storageItemsHolder = &Grid(store, "StoreSlots", WarehouseTemplate::StoreColumns, 3).object();
    UiBuilder name = store.Child("ItemName");
    name.At({0.5f, 0}, {0, 110}, {780, 80}).Text("", 48, engine::TextAnchor::MiddleCenter, Palette::Ink);
    view.itemName = &name.Get<engine::UI::Text>();
    name.object().SetActive(false);

    UiBuilder transport = Area(canvas, "TransportArea", 0.75f);
    Header(transport, "TransportLabel", "WV_Transport");
    view.policeItemsHolder = &Grid(transport, "TransportSlots", WarehouseTemplate::TransportColumns, 2).object();
    LoadingArea(transport, view);
    UnderWayArea(transport, view);

    ScreenStyle::Button(canvas, "WarehouseCloseButton", "settings_close", {1, 1}, {-20, -20}, {260, 90},
                        Bind(view, &BaseView::CloseView, false));
    return canvas.object();
}

}  // namespace

engine::Template WarehouseTemplate::View() { return engine::Template(Name, BuildView); }

engine::Template WarehouseTemplate::Slot() {
    return engine::Template("WarehouseSlot", [](SceneObject* parent) -> SceneObject& {
        return BuildSlot(parent);
    });
}
