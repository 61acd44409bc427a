#include "game/UI/Level/LevelUpRewardPanel.h"

#include <string>

#include "game/Localization/LanguageController.h"
#include "game/UI/Documents/DocumentSprites.h"

void LevelUpRewardPanel::Fill(std::shared_ptr<const engine::UI::Sprite> sprite, const char* labelKey,
                              const std::string& reward) {
    if (icon) icon->sprite = std::move(sprite);  // the icon's frame keeps every picture the same size
    if (label) label->SetText(LanguageController::GetString(labelKey));
    if (rewardText) rewardText->SetText(reward);
}

// An amount of 250 reads "x 250"; premium differs only in its picture.
void LevelUpRewardPanel::InitMoney(int money) { Fill(moneySprite, "lvu_currency", "x " + std::to_string(money)); }

void LevelUpRewardPanel::InitPremium(int premium) {
    Fill(premiumSprite, "lvu_currency", "x " + std::to_string(premium));
}

void LevelUpRewardPanel::InitBuilding(const BuildingDefinition& building, int level) {
    if (level < 0 || level >= static_cast<int>(building.levels.size())) return;
    Fill(DocumentSprites::Get(building.levels[static_cast<size_t>(level)].icon), "lvu_upgrade",
         LanguageController::GetStringFormat("lvu_buildingLevel", LanguageController::GetString(building.buildingName),
                                             level + 2));
}

void LevelUpRewardPanel::InitItem(const ItemDefinition& item, int level) {
    if (level < 0 || level >= static_cast<int>(item.levels.size())) return;
    const auto& record = item.levels[static_cast<size_t>(level)];
    // An item level has its own name, so no number is added.
    Fill(DocumentSprites::Get(record.levelUpSprite), "lvu_upgrade", LanguageController::GetString(record.name));
}
