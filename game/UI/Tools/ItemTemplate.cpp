#include "game/UI/Tools/ItemTemplate.h"

#include "game/Audio/SFXLibrary.h"
#include "game/PlayerLevelData.h"
#include "game/UI/Shop/ShopTemplate.h"
#include "game/UI/Tools/ItemView.h"
#include "engine/Resources/Resources.h"
#include "game/UI/UpgradeScreenParts.h"
#include "game/UI/BaseView.h"
#include "game/UI/Bind.h"
#include "game/UI/ScreenStyle.h"
#include "game/UI/LocalizedTMP.h"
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

void ToolUpgrade(const UiBuilder& panel, ItemView& view) {
    UiBuilder offer = panel.Child("UpgradePanel");
    offer.At({0, 0}, {40, 40}, {700, 400});
    view.upgradePanel = &offer.object();
    P::Caption(offer, "UpgradeTitle", "tool_upgradeTitle", {0.5f, 1}, {0, -10}, {660, 70}, 46, TextAnchor::MiddleCenter);
    P::Caption(offer, "PriceCaption", "cmn_price", {0, 1}, {20, -90}, {240, 60}, 40);
    P::PriceIcon(offer, "MoneyIcon", {0, 1}, {270, -96}, "currency_money");
    view.upgradeCostText = &P::Value(offer, "Cost", {0, 1}, {330, -90}, {340, 60}, 44);
    view.upgradeButton = &P::Action(offer, "ToolUpgradeButton", "bld_upgrade", {0.5f, 1}, {0, -170}, {520, 110},
                                 Bind(view, &ItemView::Upgrade));
    view.upgradeRequirementText = &P::Value(offer, "Requirement", {0, 0}, {20, 10}, {660, 100}, 32,
                                         TextAnchor::MiddleCenter, Palette::Bad);
    UiBuilder top = panel.Child("MaxLvlPanel");
    top.At({0, 0}, {40, 40}, {700, 400});
    view.maxLvlPanel = &top.object();
    P::Caption(top, "MaxLevel", "tool_maxLevel", {0.5f, 0.5f}, {0, 0}, {660, 120}, 46, TextAnchor::MiddleCenter, Palette::Good);
    top.object().SetActive(false);
}

void ToolRepair(const UiBuilder& panel, ItemView& view) {
    UiBuilder offer = panel.Child("RepairPanel");
    offer.At({1, 0}, {-40, 40}, {700, 400});
    view.repairPanel = &offer.object();
    P::Caption(offer, "RepairTitle", "tool_repairTitle", {0.5f, 1}, {0, -10}, {660, 70}, 46, TextAnchor::MiddleCenter);
    P::Caption(offer, "PriceCaption", "cmn_price", {0, 1}, {20, -90}, {240, 60}, 40);
    P::PriceIcon(offer, "MoneyIcon", {0, 1}, {270, -96}, "currency_money");
    view.repairCostText = &P::Value(offer, "Cost", {0, 1}, {330, -90}, {340, 60}, 44);
    P::Caption(offer, "TimeCaption", "cmn_time", {0, 1}, {20, -160}, {240, 60}, 40);
    view.repairTimeText = &P::Value(offer, "Time", {0, 1}, {270, -160}, {400, 60}, 44);
    P::Action(offer, "RepairButton", "tool_repair", {0.5f, 0}, {0, 30}, {520, 110}, Bind(view, &ItemView::StartRepair));

    UiBuilder running = panel.Child("RepairingPanel");
    running.At({1, 0}, {-40, 40}, {700, 400});
    view.repairingPanel = &running.object();
    P::Caption(running, "RepairingTitle", "tool_repairing", {0.5f, 1}, {0, -10}, {660, 70}, 46, TextAnchor::MiddleCenter);
    view.progressSlider = &P::Bar(running, "Progress", {0.5f, 1}, {0, -86}, {660, 30}, Palette::Good);
    view.progressText = &P::Value(running, "TimeLeft", {0.5f, 1}, {0, -122}, {660, 52}, 40, TextAnchor::MiddleCenter);
    view.speedUpButton = &P::Action(running, "RepairSpeedUpButton", "bld_speedUp", {0.5f, 0}, {0, 116}, {640, 96},
                                 Bind(view, &ItemView::SpeedUpRepair));
    P::FinishNowButton(running, "RepairFinishNowButton", {0.5f, 0}, {0, 10}, {640, 96}, Bind(view, &ItemView::FinishRepairNow),
                    view.instantRepairCostText);
    running.object().SetActive(false);
}

SceneObject& BuildItemScreen(SceneObject* parent) {
    UiBuilder canvas = ScreenStyle::ViewCanvas("ItemView", 20, parent);
    auto& view = canvas.Add<ItemView>();
    view.viewName = "Tools";
    view.shopView = ShopTemplate::Shop();
    view.levelData = engine::Resources::Load<PlayerLevelData>("PlayerLevelData");
    view.sfxLib = SFXLibrary::Shared();
    view.redColor = Palette::Bad;
    view.whiteColor = Palette::Ink;

    UiBuilder panel = ScreenStyle::Popup(canvas, {1500, 960});
    // Each tab carries the owned tool's name (the type's word until the view fills it in).
    auto tab = [&](const char* name, const char* key, float x, ItemType type, void (ItemView::*show)()) {
        auto& button = P::Action(panel, name, key, {0, 1}, {x, -30}, {300, 90}, Bind(view, show));
        SceneObject* label = button.sceneObject().FindChild("Label");
        if (!label) return;
        if (auto* localized = label->GetComponent<LocalizedTMP>()) localized->SetEnabled(false);
        view.tabLabels.emplace_back(type, label->GetComponent<engine::UI::Text>());
    };
    tab("KnifeTab", "tool_tab_knife", 40, ItemType::Knife, &ItemView::ShowKnife);
    tab("AxeTab", "tool_tab_axe", 360, ItemType::Axe, &ItemView::ShowAxe);
    tab("BluntTab", "tool_tab_blunt", 680, ItemType::Blunt, &ItemView::ShowBlunt);
    P::CloseButton(panel, "ItemCloseButton", view);

    UiBuilder picture = panel.Child("Picture");
    picture.At({0, 1}, {60, -150}, {360, 360}).Image(SpriteFactory::RoundedRect(64, 64, 16), Palette::Bar).Sliced();
    UiBuilder icon = picture.Child("Icon");
    icon.Stretch(30, 30, 30, 30).Image(SpriteFactory::Triangle(64), Color::White(), false);
    view.icon = &icon.Get<engine::UI::Image>();

    view.nameText = &P::Value(panel, "Name", {0, 1}, {470, -150}, {960, 80}, 56);
    P::Caption(panel, "LevelCaption", "cmn_level", {0, 1}, {470, -240}, {300, 64}, 42);
    view.levelText = &P::Value(panel, "Level", {0, 1}, {780, -240}, {200, 64}, 46);
    P::Caption(panel, "DamageCaption", "tool_damage", {0, 1}, {470, -320}, {300, 64}, 42);
    view.dmgText = &P::Value(panel, "Damage", {0, 1}, {780, -320}, {200, 64}, 46);
    P::Caption(panel, "DurabilityCaption", "tool_durability", {0, 1}, {470, -400}, {300, 64}, 42);
    view.durabilityText = &P::Value(panel, "Durability", {0, 1}, {780, -400}, {160, 64}, 46);
    view.durabilitySlider = &P::Bar(panel, "DurabilityBar", {0, 1}, {960, -414}, {480, 36}, Palette::Good);

    ToolUpgrade(panel, view);
    ToolRepair(panel, view);
    return canvas.object();
}

}  // namespace

engine::Template ItemTemplate::Screen() { return engine::Template("ItemView", BuildItemScreen); }
