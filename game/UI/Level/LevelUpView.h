#pragma once
// LevelUpView: the level-up screen. On its first frame it claims the next due level reward:
// pays its money and premium, lists the tool and building upgrades the reached level unlocks,
// and raises Events::OnLevelUp. Several levels gained at once are claimed one per opening.
#include <memory>
#include <optional>

#include "game/Audio/SFXLibrary.h"
#include "game/Buildings/BuildingsList.h"
#include "game/Equipment/ItemsList.h"
#include "game/PlayerLevelData.h"
#include "game/UI/BaseView.h"
#include "game/UI/Level/LevelUpRewardPanel.h"
#include "game/Utility/PrefabsPool.h"
#include "engine/Scene/Ref.h"
#include "engine/Scene/SceneObject.h"
#include "engine/Scene/Template.h"
#include "engine/UI/Text.h"

class LevelUpView : public BaseView {
public:
    std::shared_ptr<const PlayerLevelData> levelData;
    std::shared_ptr<const ItemsList> itemsList;
    std::shared_ptr<const BuildingsList> buildingsList;
    engine::Template rewardPanel;
    engine::Ref<engine::SceneObject> rewardsHolder;  // the panels' parent
    engine::Ref<engine::UI::Text> levelText;         // "lvu_reached" with the level reached
    std::shared_ptr<const SFXLibrary> sfx;

    int ClaimedIndex() const { return claimed; }  // -1 when nothing was due
    const PrefabsPool<LevelUpRewardPanel>* RewardPanels() const { return rewardPanels ? &*rewardPanels : nullptr; }

protected:
    void Start() override;

private:
    void Claim();
    LevelUpRewardPanel* NextLine();

    std::optional<PrefabsPool<LevelUpRewardPanel>> rewardPanels;
    int claimed = -1;
};
