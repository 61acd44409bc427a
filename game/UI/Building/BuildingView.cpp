#include "game/UI/Building/BuildingView.h"

#include <cmath>
#include <string>

#include "game/ADS/AdsController.h"
#include "game/Audio/AudioSystem.h"
#include "game/GameState/Events.h"
#include "game/UI/Bind.h"
#include "game/GameState/GameConfig.h"
#include "game/GameState/GameState.h"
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

}  // namespace

void BuildingView::Init(std::shared_ptr<Building> shown) {
    building = std::move(shown);
    if (dot.IsValid()) dots.emplace(dot);
    RefreshUI();
    leveledUp = Events::BuildingLeveledUp.Subscribe([this](std::shared_ptr<Building> b) { BuildingUpgraded(b); });
}

void BuildingView::OnDestroy() { leveledUp.Reset(); }

void BuildingView::BuildingUpgraded(const std::shared_ptr<Building>& leveled) {
    if (leveled && leveled == building) RefreshUI();
}

namespace {

// Bonuses are float sums (0.1 + 0.05 is 0.15000001): a percentage is rounded to thousandths, so
// a plain "{0}" shows 15, not 15.000001.
float Percentage(float fraction) {
    return static_cast<float>(std::round(static_cast<double>(fraction) * 100000.0) / 1000.0);
}

}  // namespace

float BuildingView::EffectValue(const BuildingDefinition& def) {
    const float bonus = GameState::GetBuildingBonus(def.bonusType);
    const GameConfig& config = GameConfig::Instance();
    switch (def.bonusType) {
        case BuildingBonusType::DailyQueueLimit: return bonus + static_cast<float>(config.baseQueueDailyLimit);
        case BuildingBonusType::QueueCapacity: return bonus + static_cast<float>(config.baseQueueCapacity);
        case BuildingBonusType::StorageSlot: return bonus + static_cast<float>(config.baseStorageCapacity);
        case BuildingBonusType::PrisonSlot: return bonus + static_cast<float>(config.basePrisonCapacity);
        case BuildingBonusType::EnergyRecharge:
        case BuildingBonusType::Reward:
        case BuildingBonusType::TransportTime: return Percentage(bonus);
        default: return bonus;
    }
}

float BuildingView::NextLevelGain(BuildingBonusType type, float nextBonusValue) {
    return type == BuildingBonusType::EnergyRecharge ? Percentage(nextBonusValue) : nextBonusValue;
}

void BuildingView::RefreshUI() {
    if (!building || !building->definition) return;
    ShowTexts(*building->definition);
    ShowPanels();
    ShowLevelTrack();
    if (spedUpButton) spedUpButton->SetInteractable(AdsController::IsRewardedLoaded());
}

void BuildingView::ShowTexts(const BuildingDefinition& def) {
    const BuildingLevel& level = building->Level();
    SetText(nameLabel, LanguageController::GetString(def.buildingName));
    if (buildingImage)
        if (auto picture = DocumentSprites::Get(level.image)) buildingImage->sprite = picture;
    SetText(levelText, std::to_string(building->currentLevel + 1));
    SetText(effectText, LanguageController::GetStringFormat(def.effectDescription, EffectValue(def)));
    const BuildingLevel* next = building->NextLevel();
    SetText(descriptionText, next ? LanguageController::GetStringFormat(def.description,
                                                                        NextLevelGain(def.bonusType, next->bonusValue))
                                  : LanguageController::GetString(def.descriptionMaxLvl));
}

void BuildingView::ShowPanels() {
    const bool upgrading = building->isUpgrading;
    const bool atMax = !upgrading && building->IsMaxLevel();
    SetShown(inProgressPanel, upgrading);
    SetShown(lvlMaxPanel, atMax);
    SetShown(upgradePanel, !upgrading && !atMax);
    if (!upgrading && !atMax) ShowUpgradeOffer();
}

void BuildingView::ShowUpgradeOffer() {
    const BuildingLevel& level = building->Level();
    SetText(timeText, TimeUtility::FormatTimeWithLetters(level.upgradeTime));
    UpgradeUi::ShowPrice(costText, level.upgradeCost, whiteColor, redColor);
    const PlayerLevelData fallback;
    const PlayerLevelData& levels = playerLevel ? *playerLevel : fallback;
    const bool can = building->CanUpgrade(levels);
    if (upgradeButton) upgradeButton->SetInteractable(can);
    if (!upgradeRequirementText) return;
    upgradeRequirementText->sceneObject().SetActive(!can);
    if (!can)
        upgradeRequirementText->SetText(UpgradeUi::RequirementText(levels.GetPlayerLevel(), level.neededLevel,
                                                                   level.neededBuilding.get(),
                                                                   level.neededBuildingLevel));
}

// One dot per level along the track, gold up to the current one. A building of a single level
// has no steps to divide the track by: its one dot sits at the full end.
void BuildingView::ShowLevelTrack() {
    const int count = static_cast<int>(building->definition->levels.size());
    const int steps = count - 1;
    if (levelSlider)
        levelSlider->fillAmount = steps > 0 ? static_cast<float>(building->currentLevel) / static_cast<float>(steps) : 1.0f;
    if (!dots || !dotsHolder) return;
    dots->Reset(true);
    const float width = dotsHolder->rect().width;
    for (int i = 0; i < count; ++i) {
        engine::UI::Image* image = dots->Next(&dotsHolder->sceneObject(), true);
        if (!image) return;
        image->sprite = i <= building->currentLevel ? goldDot : notGoldDot;
        auto* place = image->sceneObject().GetTransform<engine::UI::RectTransform>();
        const float x = steps > 0 ? width / static_cast<float>(steps) * static_cast<float>(i) : width;
        if (place) place->anchoredPosition = {x, 0};
    }
}

void BuildingView::Update() {
    if (!building || !building->isUpgrading) return;
    UpgradeUi::ShowProgress({progressSlider, progressText, instantUpgradeCostText, spedUpButton},
                            building->upgradeStartTimestamp, building->upgradeEndTimestamp);
}

void BuildingView::Upgrade() {
    if (!building) return;
    const PlayerLevelData fallback;
    if (building->StartUpgrade(playerLevel ? *playerLevel : fallback)) {
        if (sfxLib) AudioSystem::PlayClip(sfxLib->moneyChanged);
        SetShown(upgradePanel, false);
        SetShown(inProgressPanel, true);
        Update();
        return;
    }
    if (shopView.IsValid())
        engine::Instantiate(shopView);
    else
        engine::Log::Warning("BASE: the upgrade was refused and there is no shop to open");
}

void BuildingView::SpeedUp() {
    AdsController::ShowRewardedAd(Bind(*this, &BuildingView::AdWatched), nullptr);  // no reward once the screen is gone
}

void BuildingView::AdWatched() {
    if (building) building->SpeedUpByAd();
    if (spedUpButton) spedUpButton->SetInteractable(false);
}

void BuildingView::FinishNow() {
    if (building) building->FinishNowForPremium();
}
