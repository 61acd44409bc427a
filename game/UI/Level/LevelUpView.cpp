/*
 * Claims one due reward in a single pass when the view starts. Claim finds the reward's index,
 * records it as taken, then pays the currencies and fills a row for each payout and unlock.
 * NextLine draws on the pool that Claim creates, so it must not run before that.
 */
#include "game/UI/Level/LevelUpView.h"

#include <algorithm>

#include "game/Audio/AudioSystem.h"
#include "game/GameState/Events.h"
#include "game/GameState/GameState.h"
#include "game/Localization/LanguageController.h"
#include "engine/Core/Log.h"
#include "game/UI/Controls/RowStack.h"

void LevelUpView::Start() { Claim(); }

void LevelUpView::Claim() {
    const int r = levelData ? levelData->GetNextUnclaimedRewardIndex() : -1;
    if (r < 0) {
        // Opened with nothing due (the HUD opens it only when something is): pay nothing, index nothing.
        engine::Log::Warning("LEVEL: no level reward is due; the level-up screen closes");
        CloseView(false);
        return;
    }
    const LevelData& row = levelData->levelData[static_cast<size_t>(r)];
    // The saved index moves on before any payout, so code that runs during the payouts already
    // sees this reward as taken.
    GameState::saveData().nextLevelRewardIndex = r + 1;
    claimed = r;
    // Reward 0 belongs to level 2, so r = 3 means level 5 was reached.
    const int reached = r + 2;
    if (levelText) levelText->SetText(LanguageController::GetStringFormat("lvu_reached", reached));

    rewardPanels.emplace(rewardPanel);
    // Payment does not depend on the row: without a holder NextLine gives null and the money is
    // still added.
    if (row.moneyReward != 0) {
        GameState::AddMoney(row.moneyReward);
        if (auto* line = NextLine()) line->InitMoney(row.moneyReward);
    }
    if (row.premiumReward != 0) {
        GameState::AddPremiumMoney(row.premiumReward);
        if (auto* line = NextLine()) line->InitPremium(row.premiumReward);
    }
    if (itemsList)
        for (const auto& [item, level] : itemsList->GetItemsUnlockedAtLevel(reached))
            if (auto* line = NextLine()) line->InitItem(*item, level);
    if (buildingsList)
        for (const auto& [building, level] : buildingsList->GetBuildingsUnlockedAtLevel(reached))
            if (auto* line = NextLine()) line->InitBuilding(*building, level);

    if (rewardsHolder) RowStack::Fit(*rewardsHolder, rewardPanels->Count());
    if (sfx) AudioSystem::PlayClip(sfx->levelUp);
    // Listeners get the zero-based reward index, not the level: 3 for level 5.
    Events::OnLevelUp.Raise(r);
}

LevelUpRewardPanel* LevelUpView::NextLine() {
    if (!rewardsHolder) return nullptr;
    LevelUpRewardPanel* line = rewardPanels->Next(rewardsHolder.get(), true);
    if (!line) return nullptr;
    // The new panel is already counted, so the first one lands in row 0.
    RowStack::Place(line->sceneObject(), rewardPanels->Count() - 1);
    return line;
}
