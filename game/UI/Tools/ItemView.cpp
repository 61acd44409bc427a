#include "game/UI/Tools/ItemView.h"

#include <string>

#include "game/ADS/AdsController.h"
#include "game/Audio/AudioSystem.h"
#include "game/GameState/Events.h"
#include "game/UI/Bind.h"
#include "game/GameState/GameState.h"
#include "game/Localization/CompositeFormatter.h"
#include "game/Localization/LanguageController.h"
#include "game/UI/Documents/DocumentSprites.h"
#include "game/UI/UpgradeUi.h"
#include "game/Utility/TimeUtility.h"
#include "engine/Core/Log.h"

namespace {

void SetText(const engine::Ref<engine::UI::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

void SetShown(const engine::Ref<engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// A float in its shortest decimal form ("15", "2.2").
std::string Decimal(float value) {
    const FormatArg args[] = {FormatArg(value)};
    return CompositeFormatter::TryFormat("{0}", args).value_or(std::string());
}

}  // namespace

void ItemView::Awake() {
    BaseView::Awake();
    ShowItem(ItemType::Axe);
    repairedSubscription = Events::ItemRepaired.Subscribe([this](std::shared_ptr<Item> i) { ItemRepaired(i); });
}

void ItemView::OnDestroy() { repairedSubscription.Reset(); }

const PlayerLevelData& ItemView::Levels() const { return levelData ? *levelData : noLevels; }

void ItemView::ShowItem(ItemType type) {
    item = GameState::GetItem(type);
    if (!item) engine::Log::Warning("TOOLS: no saved tool of type " + std::to_string(static_cast<int>(type)));
    RefreshUI();
}

void ItemView::ItemRepaired(const std::shared_ptr<Item>& repaired) {
    if (repaired && repaired == item) RefreshUI();
}

void ItemView::RefreshUI() {
    for (const auto& [type, label] : tabLabels)
        if (auto tool = GameState::GetItem(type)) SetText(label, LanguageController::GetString(tool->Level().name));
    if (!item) return;
    const ItemDefinition::ItemLevel level = item->Level();
    SetText(nameText, LanguageController::GetString(level.name));
    SetText(levelText, std::to_string(item->level + 1));
    if (icon)
        if (auto picture = DocumentSprites::Get(level.sprite)) icon->sprite = picture;
    SetText(durabilityText, Decimal(item->durability));
    if (durabilitySlider) durabilitySlider->fillAmount = item->GetDurabilityPercent();
    SetText(dmgText, Decimal(level.baseDamage));
    UpgradeUi::ShowPrice(upgradeCostText, level.upgradeCost, whiteColor, redColor);
    ShowUpgradeArea(level);
    SetShown(repairPanel, !item->isRepairing);
    SetShown(repairingPanel, item->isRepairing);
    if (speedUpButton) speedUpButton->SetInteractable(AdsController::IsRewardedLoaded());
    SetText(repairTimeText, TimeUtility::FormatTimeWithLetters(level.repairTime));
    UpgradeUi::ShowPrice(repairCostText, level.repairCost, whiteColor, redColor);
}

void ItemView::ShowUpgradeArea(const ItemDefinition::ItemLevel& level) {
    const bool can = item->CanUpgrade(Levels());
    const bool atMax = !can && item->IsMaxLevel();
    SetShown(upgradePanel, !atMax);
    SetShown(maxLvlPanel, atMax);
    if (upgradeButton) upgradeButton->SetInteractable(can && !item->isRepairing);
    if (!upgradeRequirementText) return;
    upgradeRequirementText->sceneObject().SetActive(!can && !atMax);
    if (!can && !atMax)
        upgradeRequirementText->SetText(UpgradeUi::RequirementText(Levels().GetPlayerLevel(), level.neededLevel,
                                                                   level.neededBuilding.get(),
                                                                   level.neededBuildingLevel));
}

void ItemView::Update() {
    if (!item || !item->isRepairing) return;
    UpgradeUi::ShowProgress({progressSlider, progressText, instantRepairCostText, speedUpButton},
                            item->repairStartTimestamp, item->repairEndTimestamp);
}

void ItemView::Upgrade() {
    if (!item) return;
    if (!item->Upgrade(Levels())) {
        OpenShop();
        return;
    }
    RefreshUI();
    if (sfxLib) AudioSystem::PlayClip(sfxLib->moneyChanged);
}

void ItemView::StartRepair() {
    if (!item) return;
    if (!item->StartRepair()) {
        OpenShop();
        return;
    }
    SetShown(repairPanel, false);
    SetShown(repairingPanel, true);
    if (sfxLib) AudioSystem::PlayClip(sfxLib->moneyChanged);
    RefreshUI();
    Update();
}

void ItemView::SpeedUpRepair() {
    AdsController::ShowRewardedAd(Bind(*this, &ItemView::AdWatched), nullptr);  // no reward once the screen is gone
}

void ItemView::AdWatched() {
    if (item) item->SpeedUpRepairByAd();
    if (speedUpButton) speedUpButton->SetInteractable(false);
}

void ItemView::FinishRepairNow() {
    if (item) item->FinishRepairNowForPremium();
}

void ItemView::OpenShop() {
    if (shopView.IsValid())
        engine::Instantiate(shopView);
    else
        engine::Log::Warning("TOOLS: the payment was refused and there is no shop to open");
}
