#include "game/UI/Infrastructure/InfrastructureTemplate.h"

#include "game/Audio/SFXLibrary.h"
#include "game/Buildings/BuildingsList.h"
#include "game/Tutorial/TutorialButton.h"
#include "game/UI/Building/BuildingTemplate.h"
#include "game/UI/Infrastructure/BuildingButton.h"
#include "game/UI/Infrastructure/InfrastructureView.h"
#include "game/UI/Tools/ItemTemplate.h"
#include "game/UI/Warehouse/WarehouseTemplate.h"
#include "game/UI/Warehouse/WarehouseView.h"
#include "game/UI/UpgradeScreenParts.h"
#include "game/UI/BaseView.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "engine/UI/Button.h"
#include "engine/UI/SpriteFactory.h"
#include "engine/UI/Text.h"

using engine::Color;
using engine::SceneObject;
using engine::TextAnchor;
using engine::UI::SpriteFactory;
using engine::UI::UiBuilder;
using P = UpgradeScreenParts;

namespace {

// The building's button: its name over its level.
void BuildingEntry(const UiBuilder& group, const std::shared_ptr<BuildingDefinition>& def) {
    UiBuilder button = group.Child("BuildingButton_" + def->name);
    button.At({0.5f, 0}, {0, 40}, {640, 170}).Image(SpriteFactory::RoundedRect(48, 48, 12), Palette::Button).Sliced();
    auto& entry = button.Add<BuildingButton>();
    button.Button(Bind(entry, &BuildingButton::ShowBulidingView));
    entry.buildingDef = def;
    entry.buildingView = BuildingTemplate::Screen();
    entry.sfx = SFXLibrary::Shared();
    entry.nameText = &P::Value(button, "Name", {0.5f, 1}, {0, -14}, {600, 80}, 50, TextAnchor::MiddleCenter, Color::White());
    P::Caption(button, "LevelCaption", "cmn_level", {0.5f, 0}, {-70, 14}, {240, 60}, 36, TextAnchor::MiddleRight,
            Palette::Gold);
    entry.levelText = &P::Value(button, "Level", {0.5f, 0}, {112, 14}, {100, 60}, 40, TextAnchor::MiddleLeft, Palette::Gold);
}

SceneObject& BuildInfrastructure(SceneObject* parent, const std::shared_ptr<const BuildingsList>& buildings) {
    UiBuilder canvas = ScreenStyle::ViewCanvas("InfrastructureView", 10, parent);
    auto& view = canvas.Add<InfrastructureView>();
    view.viewName = "Base";
    view.itemsViewPrefab = ItemTemplate::Screen();
    view.warehouseViewPrefab = WarehouseTemplate::View();
    view.initWarehouseView = [](SceneObject& opened, bool showPrison) {
        if (auto* warehouse = opened.GetComponent<WarehouseView>()) warehouse->showPrison = showPrison;
    };

    UiBuilder groups = canvas.Child("ButtonGroups");
    groups.Stretch();
    view.buttons = &groups.object();
    for (int i = 0; buildings && i < buildings->Count(); ++i) {
        auto def = (*buildings)[i];
        if (!def) continue;
        UiBuilder group = groups.Child("Group_" + def->name);
        group.Stretch();
        BuildingEntry(group, def);
        // The warehouse and the prison lead on to their store.
        if (def->bonusType == BuildingBonusType::StorageSlot)
            view.warehouseEntry = &P::Action(group, "WarehouseButton", "base_warehouse", {0.5f, 0}, {560, 70}, {380, 110},
                                          Bind(view, &InfrastructureView::ShowWarehouseView)).sceneObject();
        if (def->bonusType == BuildingBonusType::PrisonSlot)
            view.prisonEntry = &P::Action(group, "PrisonButton", "base_prison", {0.5f, 0}, {560, 70}, {380, 110},
                                       Bind(view, &InfrastructureView::ShowPrisonView)).sceneObject();
    }

    TutorialButton::Mark(P::Action(canvas, "BaseBackButton", "base_back", {0, 1}, {20, -20}, {280, 96},
                                Bind(view, &BaseView::CloseView, false)).sceneObject());
    UiBuilder title = canvas.Child("TitleBacking");
    title.At({0.5f, 1}, {0, -20}, {560, 96}).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Backing).Sliced();
    P::Caption(title, "Title", "base_title", {0.5f, 0.5f}, {0, 0}, {520, 90}, 52, TextAnchor::MiddleCenter, Color::White());
    view.itemsEntry = &P::Action(canvas, "ToolsButton", "base_tools", {1, 1}, {-20, -20}, {300, 96},
                              Bind(view, &InfrastructureView::ShowItemsView)).sceneObject();
    P::ArrowButton(canvas, "PrevCameraButton", 0, 100, 180, Bind(view, &InfrastructureView::PrevCamera));
    P::ArrowButton(canvas, "NextCameraButton", 1, -100, 0, Bind(view, &InfrastructureView::NextCamera));
    return canvas.object();
}

}  // namespace

engine::Template InfrastructureTemplate::Screen(std::shared_ptr<const BuildingsList> buildings) {
    return engine::Template("InfrastructureView", [buildings](SceneObject* parent) -> SceneObject& {
        return BuildInfrastructure(parent, buildings);
    });
}
