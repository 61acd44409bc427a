#pragma once
// ItemView: the tool screen. One tool at a time (tabs per tool type, opening on the axe) with its
// level, damage and durability; the upgrade with its price or its unmet requirements; the repair
// with its price and time, and while a repair runs its progress, a rewarded-ad speed-up and a
// premium finish-now. Money short for an upgrade or a repair opens the currency shop (when the
// screen has one).
#include <memory>
#include <utility>
#include <vector>

#include "game/Audio/SFXLibrary.h"
#include "game/Equipment/Item.h"
#include "game/Equipment/ItemType.h"
#include "game/PlayerLevelData.h"
#include "game/UI/BaseView.h"
#include "engine/Core/Signal.h"
#include "engine/Render/Color.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Button.h"
#include "engine/UI/Image.h"
#include "engine/UI/Text.h"

class ItemView : public BaseView {
public:
    std::shared_ptr<const PlayerLevelData> levelData;
    std::shared_ptr<const SFXLibrary> sfxLib;
    engine::Template shopView;  // the currency shop; unset: a refused payment opens nothing
    engine::Ref<engine::UI::Text> nameText, levelText;
    engine::Ref<engine::UI::Image> icon;
    engine::Ref<engine::UI::Text> instantRepairCostText;
    engine::Ref<engine::UI::Text> dmgText, durabilityText;
    engine::Ref<engine::UI::Image> durabilitySlider;
    // The tab of each tool type, labelled with the name of the tool the player owns.
    std::vector<std::pair<ItemType, engine::Ref<engine::UI::Text>>> tabLabels;
    engine::Ref<engine::SceneObject> upgradePanel, maxLvlPanel, repairPanel, repairingPanel;
    engine::Ref<engine::UI::Button> upgradeButton;
    engine::Ref<engine::UI::Text> upgradeRequirementText, upgradeCostText, repairCostText, repairTimeText;
    engine::Ref<engine::UI::Image> progressSlider;
    engine::Ref<engine::UI::Text> progressText;
    engine::Ref<engine::UI::Button> speedUpButton;
    engine::Color whiteColor = engine::Color::White();
    engine::Color redColor{0.8f, 0.22f, 0.2f, 1};

    // Tabs
    void ShowKnife() { ShowItem(ItemType::Knife); }
    void ShowAxe() { ShowItem(ItemType::Axe); }
    void ShowBlunt() { ShowItem(ItemType::Blunt); }
    void ShowItem(ItemType type);  // the first saved tool of that type

    void RefreshUI();
    void ItemRepaired(const std::shared_ptr<Item>& repaired);

    // Button actions
    void Upgrade();
    void StartRepair();
    void SpeedUpRepair();
    void AdWatched();  // the rewarded ad's reward
    void FinishRepairNow();

    const std::shared_ptr<Item>& Shown() const { return item; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowUpgradeArea(const ItemDefinition::ItemLevel& level);
    void OpenShop();
    const PlayerLevelData& Levels() const;

    std::shared_ptr<Item> item;
    PlayerLevelData noLevels;
    engine::Subscription repairedSubscription;
};
