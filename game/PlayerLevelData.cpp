/*
 * Derives level, reward and progress from cumulative experience thresholds. The functions ending
 * in For hold the rules, and the others feed them the counters of the current save.
 */
#include "game/PlayerLevelData.h"

#include <algorithm>

#include "game/GameState/GameState.h"

int PlayerLevelData::MaxLevel() const { return static_cast<int>(levelData.size()); }

int PlayerLevelData::LevelIndexFor(int experience) const {
    if (levelData.empty()) return -1;
    for (size_t i = 0; i < levelData.size(); ++i) {
        // A threshold that is met exactly already belongs to the next row: with 100 and 250,
        // experience 100 gives index 1.
        if (levelData[i].expNeeded > experience) return static_cast<int>(i);
    }
    return MaxLevel() - 1;
}

int PlayerLevelData::NextUnclaimedRewardIndexFor(int experience, int nextLevelRewardIndex) const {
    if (levelData.empty()) return -1;
    int r = nextLevelRewardIndex;
    // Only the given row is tested, so several passed rows come due one by one as the index
    // advances.
    if (r >= 0 && r < MaxLevel() && experience >= levelData[static_cast<size_t>(r)].expNeeded) return r;
    return -1;
}

std::pair<int, int> PlayerLevelData::ExpProgressFor(int experience) const {
    if (levelData.empty()) return {experience, 0};
    int i = std::min(LevelIndexFor(experience), MaxLevel() - 1);
    // Progress is measured from the previous threshold: with 100 and 250, experience 130 gives 30
    // of 150.
    int base = i > 0 ? levelData[static_cast<size_t>(i - 1)].expNeeded : 0;
    return {experience - base, levelData[static_cast<size_t>(i)].expNeeded - base};
}

int PlayerLevelData::GetPlayerLevelIndex() const { return LevelIndexFor(GameState::saveData().experience); }

int PlayerLevelData::GetPlayerLevel() const { return GetPlayerLevelIndex() + 1; }

LevelData PlayerLevelData::GetLevelData() const {
    int i = GetPlayerLevelIndex();
    return i < 0 ? LevelData{} : levelData[static_cast<size_t>(i)];
}

int PlayerLevelData::GetNextUnclaimedRewardIndex() const {
    const auto& save = GameState::saveData();
    return NextUnclaimedRewardIndexFor(save.experience, save.nextLevelRewardIndex);
}

std::pair<int, int> PlayerLevelData::GetExpProgressForCurrentLevel() const {
    return ExpProgressFor(GameState::saveData().experience);
}
