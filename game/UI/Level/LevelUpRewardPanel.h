#pragma once
// LevelUpRewardPanel: one line of the level-up screen: a currency paid or an upgrade unlocked.
#include <memory>

#include "game/Buildings/BuildingDefinition.h"
#include "game/Equipment/ItemDefinition.h"
#include "engine/Scene/Component.h"
#include "engine/Scene/Ref.h"
#include "engine/UI/Image.h"
#include "engine/UI/Sprite.h"
#include "engine/UI/Text.h"

class LevelUpRewardPanel : public engine::Component {
public:
    engine::Ref<engine::UI::Text> label;
    engine::Ref<engine::UI::Text> rewardText;
    engine::Ref<engine::UI::Image> icon;
    std::shared_ptr<const engine::UI::Sprite> moneySprite;
    std::shared_ptr<const engine::UI::Sprite> premiumSprite;

    void InitMoney(int money);
    void InitPremium(int premium);
    void InitBuilding(const BuildingDefinition& building, int level);  // the step from record `level`
    void InitItem(const ItemDefinition& item, int level);

private:
    void Fill(std::shared_ptr<const engine::UI::Sprite> sprite, const char* labelKey, const std::string& reward);
};
